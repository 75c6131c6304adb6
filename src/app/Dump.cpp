#include "app/Dump.h"

#include "data/GameGlobalData.h"
#include "economy/merge/MergeGift.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/OfflineMgr.h"
#include "economy/merge/PlaneMTarget.h"
#include "engine/Runtime.h"
#include "engine/ui/Label.h"

namespace app {

namespace {

// The wallet, and the merge board once it is built: every slot with its lock and what stands on it,
// the board's gold per second, the last offline amount and the plane the buy button would offer.
void DumpGame(nlohmann::json& d) {
  d["wallet"] = {{"gold", GameGlobalData::gold}, {"diamond", GameGlobalData::diamond}};
  auto& board = MergeSystem::Instance();
  if (!board.placeMgr() || !board.mergeRule()) return;
  auto& slots = d["board"]["slots"] = nlohmann::json::array();
  for (MergePlace* p : board.GetAllPlaces()) {
    auto* plane = p->GetTarget<MergeTarget>();
    auto* gift = p->GetTarget<MergeGift>();
    slots.push_back({{"index", p->index},
                     {"locked", p->IsLock},
                     {"plane", plane ? plane->id : 0},
                     {"gift", gift ? gift->targetID() : 0}});
  }
  d["board"]["unlockID"] = GameGlobalData::unlockID;
  d["board"]["full"] = board.IsFull();
  d["board"]["earning"] = board.GetEarningDuration();
  if (board.offlineMgr()) d["board"]["offline"] = board.offlineMgr()->curOfflineEarning();
  int buy = board.GetMostFavorableCostId();
  d["board"]["buy"] = {{"id", buy}, {"price", buy > 0 ? board.GetTargetCost(buy) : 0.0f}};
}

}  // namespace

nlohmann::json Dump(engine::Runtime& rt) {
  nlohmann::json d;
  d["frame"] = rt.time().frameCount();
  d["time"] = rt.time().time();
  d["clock"] = rt.clock().Now();
  DumpGame(d);
  auto& objects = d["objects"] = nlohmann::json::array();
  rt.scene().ForEach([&](engine::Object& o) {
    auto p = o.transform().position();
    nlohmann::json e{{"path", o.Path()}, {"active", o.activeInHierarchy()}, {"position", {p.x, p.y, p.z}}};
    if (auto* label = o.GetComponent<engine::Label>()) e["text"] = label->text();
    objects.push_back(std::move(e));
  });
  return d;
}

}  // namespace app
