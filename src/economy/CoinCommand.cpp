/*
 * Changes the wallet through one static table that maps each notification name to a free handler.
 * A handler reads the body as the type it expects, changes the balance in GameGlobalData and sends
 * the matching answer. Animated payments all pass through Fly, which credits before any icon
 * starts. Battle pickups go to separate temporary totals, and PlaneGiftAdd moves the collected
 * plane gifts on to the merge board.
 */
#include "economy/CoinCommand.h"

#include <type_traits>

#include "core/base/NameDispatch.h"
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

using G = GameGlobalData;
using engine::mvc::Notification;

namespace {

using notify::Send;

// Gives 0 without an offline manager, so a claim then adds nothing but is still answered.
double OfflineEarning() {
  OfflineMgr* offline = MergeSystem::Instance().offlineMgr();
  return offline ? offline->curOfflineEarning() : 0.0;
}

// The multiplier of an offline claim: 1 without a body.
const int* Multiplier(const Notification& n, int& fallback) {
  // The fallback lives in the caller, so the returned pointer stays valid after the return. A null
  // result means the body held no int, and the callers then pay nothing.
  if (n.body().empty()) {
    fallback = 1;
    return &fallback;
  }
  return n.As<int>();
}

// Credits the whole amount, then flies the icons that show it; each landing answers again.
template <class Icon, class V>
void Fly(V& wallet, V total, glm::vec2 start, const char* answer) {
  constexpr bool gold = std::is_same_v<Icon, FloatGold>;
  // V is deduced from both wallet and total, so the two must have the same type: double for gold,
  // float for diamonds. Crediting before the landing point is looked up is what keeps the payment
  // whole when there is no banner.
  wallet += total;
  Send(answer);
  // Where the icons land: the counter the top banner registered; none without the banner.
  engine::Object* to =
      FloatItemMgr::Instance().LandingPoint(gold ? FloatItemMgr::Kind::Gold : FloatItemMgr::Kind::Diamond);
  if (!to) {
    engine::log::Warn("no top banner to fly the {} to; paid without icons", gold ? "gold" : "diamonds");
    return;
  }
  glm::vec3 end = to->transform().position();
  // The callback runs later, so it captures its own copy of the name.
  std::string name = answer;
  FloatItemArg arg{start, {end.x, end.y}, 2.0f, [name] { Send(name); }, 0.2f};
  FloatItemMgr::Instance().FloatRangeAngle<Icon>(CoinCommand::kShares, arg);
}

void FlyGold(double total, glm::vec2 start) {
  Fly<FloatGold>(G::gold, total, start, "SET_GOLD");
}

void FlyDiamond(float total, glm::vec2 start) {
  Fly<FloatDiamond>(G::diamond, total, start, "SET_DIAMOND");
}

void OfflineAdd(const Notification& n) {
  int one = 1;
  if (const int* m = Multiplier(n, one)) {
    // An earning of 500 with a body of 2 adds 1000; with no body it adds 500.
    G::gold += OfflineEarning() * *m;
    Send("SET_GOLD");
  }
}

void OfflineAddAnim(const Notification& n) {
  int one = 1;
  if (const int* m = Multiplier(n, one)) FlyGold(OfflineEarning() * *m, {0, 0});
}

void AddAnim(const Notification& n) {
  if (const double* v = n.As<double>()) FlyGold(*v, {0, 0});
}

void GoldUpdate(const Notification& n) {
  if (const double* v = n.As<double>()) {
    G::gold += *v;
    Send("SET_GOLD");
  }
}

void GoldUpdateAnim(const Notification& n) {
  if (const CoinAnimArg* a = n.As<CoinAnimArg>()) FlyGold(a->value, a->start);
}

void DiamondUpdate(const Notification& n) {
  // Diamonds are read as float and gold as double, so a sender has to use the type that belongs to
  // the currency.
  if (const float* v = n.As<float>()) {
    G::diamond += *v;
    Send("SET_DIAMOND");
  }
}

void DiamondUpdateAnim(const Notification& n) {
  if (const CoinAnimArg* a = n.As<CoinAnimArg>()) FlyDiamond(static_cast<float>(a->value), a->start);
}

void PlaneGiftAdd(const Notification&) {
  // Gifts kept from an earlier call without a helper are still in planeGift, so old and new ones
  // are handed over together.
  G::planeGift.insert(G::planeGift.end(), G::tempPlaneGift.begin(), G::tempPlaneGift.end());
  MergeGiftMgr* gifts = MergeSystem::Instance().giftMgr();
  auto* helper = gifts ? gifts->GetHelper<PlaneMGiftHelper>() : nullptr;
  if (!helper && !G::planeGift.empty())
    engine::log::Error("no gift scheduler on the board; the battle's plane gifts are kept");
  if (!helper) return;
  // The helper gets one entry per gift and not the stored value: two kept gifts and one new one
  // make three AddCache calls.
  for (std::size_t i = 0; i < G::planeGift.size(); ++i) helper->AddCache(PlaneMGiftHelper::Height);
  // Reached only after the hand-over; clearing before the helper check would lose the gifts, and
  // not clearing would queue them again next time.
  G::planeGift.clear();
}

void TempGoldAdd(const Notification& n) {
  if (const double* v = n.As<double>()) {
    // The scene's factor applies to battle gold only: 10 at a factor of 1.5 adds 15. Battle
    // diamonds are added as sent.
    G::tempGold += *v * G::sceneBuffBattleGold;
    Send("SET_TEMP_GOLD");
  }
}

void TempDiamondAdd(const Notification& n) {
  if (const float* v = n.As<float>()) {
    G::tempDiamond += *v;
    Send("SET_TEMP_DIAMOND");
  }
}

void TempPlaneGiftAdd(const Notification&) {
  // Only the number of entries matters to PlaneGiftAdd, so the value is a plain 0.
  G::tempPlaneGift.push_back(0);
  Send("SET_TEMP_PLANE_GIFT");
}

// The command keeps nothing, so its handlers need only the notification.
const NameDispatch<>& Cases() {
  // Built on the first call. Handles, Names and Execute share this table, so a new notification
  // needs only one new entry here.
  static const NameDispatch<> kCases("CoinCommand", {{"COIN_OFFLINE_ADD", OfflineAdd},
                                                     {"COIN_OFFLINE_ADD_ANIM", OfflineAddAnim},
                                                     {"COIN_ADD_ANIM", AddAnim},
                                                     {"GOLD_UPDATE", GoldUpdate},
                                                     {"GOLD_UPDATE_ANIM", GoldUpdateAnim},
                                                     {"DIAMOND_UPDATE", DiamondUpdate},
                                                     {"DIAMOND_UPDATE_ANIM", DiamondUpdateAnim},
                                                     {"PLANE_GIFT_ADD", PlaneGiftAdd},
                                                     {"TEMP_GOLD_ADD", TempGoldAdd},
                                                     {"TEMP_DIAMOND_ADD", TempDiamondAdd},
                                                     {"TEMP_PLANE_GIFT_ADD", TempPlaneGiftAdd}});
  return kCases;
}

}  // namespace

bool CoinCommand::Handles(const std::string& name) {
  return Cases().Has(name);
}

std::vector<std::string> CoinCommand::Names() {
  return Cases().Names();
}

void CoinCommand::Execute(const Notification& n) {
  Cases().Dispatch(n);
}
