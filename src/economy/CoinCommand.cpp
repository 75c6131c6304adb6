#include "economy/CoinCommand.h"

#include <map>
#include <type_traits>

#include "core/base/ApplicationFacade.h"
#include "core/base/Notify.h"
#include "data/GameGlobalData.h"
#include "economy/CoinAnimArg.h"
#include "economy/float/FloatDiamond.h"
#include "economy/float/FloatGold.h"
#include "economy/float/FloatItemMgr.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/OfflineMgr.h"
#include "economy/merge/PlaneMGiftHelper.h"
#include "engine/log/Log.h"
#include "screens/idle/TopBannerMediate.h"

using G = GameGlobalData;

namespace {

using notify::Send;

double OfflineEarning() {
  OfflineMgr* offline = MergeSystem::Instance().offlineMgr();
  return offline ? offline->curOfflineEarning() : 0.0;
}

// Where the icons land: the top banner's gold or diamond counter; none without the banner.
engine::Transform* BannerWidget(bool gold) {
  auto* mediator = ApplicationFacade::Instance().RetrieveMediator<TopBannerMediate>(TopBannerMediate::NAME);
  TopBannerViewComponent* banner = mediator && mediator->view() ? mediator->view()->component : nullptr;
  engine::Object* counter = banner ? (gold ? banner->tranGold : banner->tranDiamond) : nullptr;
  return counter ? &counter->transform() : nullptr;
}

// Credits the whole amount, then flies the icons that show it; each landing answers again.
template <class Icon, class V>
void Fly(V& wallet, V total, glm::vec2 start, const char* answer) {
  constexpr bool gold = std::is_same_v<Icon, FloatGold>;
  wallet += total;
  Send(answer);
  engine::Transform* to = BannerWidget(gold);
  if (!to) {
    engine::log::Warn("no top banner to fly the {} to; paid without icons", gold ? "gold" : "diamonds");
    return;
  }
  glm::vec3 end = to->position();
  std::string name = answer;
  FloatItemArg arg{start, {end.x, end.y}, 2.0f, [name] { Send(name); }, 0.2f};
  FloatItemMgr::Instance().FloatRangeAngle<Icon>(CoinCommand::kShares, arg);
}

}  // namespace

int CoinCommand::CaseOf(const std::string& name) {
  static const std::map<std::string, int> kCases = {
      {"COIN_OFFLINE_ADD", 0}, {"COIN_OFFLINE_ADD_ANIM", 1}, {"COIN_ADD_ANIM", 2},    {"GOLD_UPDATE", 3},
      {"GOLD_UPDATE_ANIM", 4}, {"DIAMOND_UPDATE", 5},        {"DIAMOND_UPDATE_ANIM", 6}, {"PLANE_GIFT_ADD", 7},
      {"TEMP_GOLD_ADD", 8},    {"TEMP_DIAMOND_ADD", 9},      {"TEMP_PLANE_GIFT_ADD", 10}};
  auto it = kCases.find(name);
  return it == kCases.end() ? -1 : it->second;
}

const int* CoinCommand::Multiplier(const engine::mvc::Notification& n, int& fallback) {
  if (n.body().empty()) {
    fallback = 1;
    return &fallback;
  }
  return n.As<int>();
}

void CoinCommand::Execute(const engine::mvc::Notification& n) {
  int one = 1;
  switch (CaseOf(n.name())) {
    case 0:
      if (const int* m = Multiplier(n, one)) {
        G::gold += OfflineEarning() * *m;
        Send("SET_GOLD");
      }
      break;
    case 1:
      if (const int* m = Multiplier(n, one)) FlyGold(OfflineEarning() * *m, {0, 0});
      break;
    case 2:
      if (const double* v = n.As<double>()) FlyGold(*v, {0, 0});
      break;
    case 3:
      if (const double* v = n.As<double>()) {
        G::gold += *v;
        Send("SET_GOLD");
      }
      break;
    case 4:
      if (const CoinAnimArg* a = n.As<CoinAnimArg>()) FlyGold(a->value, a->start);
      break;
    case 5:
      if (const float* v = n.As<float>()) {
        G::diamond += *v;
        Send("SET_DIAMOND");
      }
      break;
    case 6:
      if (const CoinAnimArg* a = n.As<CoinAnimArg>()) FlyDiamond(static_cast<float>(a->value), a->start);
      break;
    case 7:
      PlaneGiftAdd();
      break;
    case 8:
      if (const double* v = n.As<double>()) {
        G::tempGold += *v * G::sceneBuffBattleGold;
        Send("SET_TEMP_GOLD");
      }
      break;
    case 9:
      if (const float* v = n.As<float>()) {
        G::tempDiamond += *v;
        Send("SET_TEMP_DIAMOND");
      }
      break;
    case 10:
      G::tempPlaneGift.push_back(0);
      Send("SET_TEMP_PLANE_GIFT");
      break;
    default:
      engine::log::Warn("CoinCommand has no case for {}", n.name());
      break;
  }
}

void CoinCommand::FlyGold(double total, glm::vec2 start) {
  Fly<FloatGold>(G::gold, total, start, "SET_GOLD");
}

void CoinCommand::FlyDiamond(float total, glm::vec2 start) {
  Fly<FloatDiamond>(G::diamond, total, start, "SET_DIAMOND");
}

void CoinCommand::PlaneGiftAdd() {
  G::planeGift.insert(G::planeGift.end(), G::tempPlaneGift.begin(), G::tempPlaneGift.end());
  MergeGiftMgr* gifts = MergeSystem::Instance().giftMgr();
  auto* helper = gifts ? gifts->GetHelper<PlaneMGiftHelper>() : nullptr;
  if (!helper && !G::planeGift.empty()) engine::log::Error("no gift scheduler on the board; the battle's plane gifts are kept");
  if (!helper) return;
  for (std::size_t i = 0; i < G::planeGift.size(); ++i) helper->AddCache(PlaneMGiftHelper::Height);
  G::planeGift.clear();
}
