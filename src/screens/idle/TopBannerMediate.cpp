/*
 * Writes the gold, gold per second and diamond labels when a notification asks for it, and sends
 * further notifications so that other screens refresh with the balance. The setters keep no copy
 * of a value: each reads GameGlobalData or the earning managers again. Registration also hands the
 * two counters to FloatItemMgr, and removal takes them back.
 */
#include "screens/idle/TopBannerMediate.h"

#include "core/LanguageConfig.h"
#include "core/base/GameUtils.h"
#include "data/GameGlobalData.h"
#include "economy/CoinAnimArg.h"
#include "economy/EarningBuffManager.h"
#include "economy/float/FloatItemMgr.h"
#include "economy/merge/MergeSystem.h"
#include "engine/Runtime.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/idle/IdleViews.h"
#include "services/analytics/AnalyzeManager.h"

void TopBannerMediate::OnRegister() {
  TopBannerViewComponent* c = view()->component;
  // The banner's counters also serve the currency command alone, without its buttons.
  if (c->btnAddGold) c->btnAddGold->onClick.AddListener([] {});
  if (c->btnAddDiamond)
    c->btnAddDiamond->onClick.AddListener(
        [] { UIViewManager::Instance().ShowView<PurchaseView>("PURCHASE_VIEW_INIT"); });
  // Kept as plain pointers so that OnRemove can compare them without going through the component.
  _landing = {c->tranGold, c->tranDiamond};
  auto& floats = FloatItemMgr::Instance();
  floats.SetLandingPoint(FloatItemMgr::Kind::Gold, c->tranGold);
  floats.SetLandingPoint(FloatItemMgr::Kind::Diamond, c->tranDiamond);
}

void TopBannerMediate::OnRemove() {
  // Withdraws only its own counters (compared, never touched: the view may be going away), and never
  // makes the manager just to clear it.
  if (!FloatItemMgr::HasInstance()) return;
  auto& floats = FloatItemMgr::Instance();
  for (auto [kind, counter] : {std::pair{FloatItemMgr::Kind::Gold, _landing.first},
                               std::pair{FloatItemMgr::Kind::Diamond, _landing.second}})
    if (counter && floats.LandingPoint(kind) == counter) floats.SetLandingPoint(kind, nullptr);
}

void TopBannerMediate::AddCases(std::map<std::string, Handler>& cases) {
  cases["TOP_BANNER_VIEW_INIT"] = [this](const engine::mvc::Notification&) {
    SetGold();
    SetSecondGold();
    SetDiamond();
  };
  cases["TOP_BANNER_UPDATE_SECOND_GOLD"] = [this](const engine::mvc::Notification&) { SetSecondGold(); };
  cases["SET_GOLD"] = [this](const engine::mvc::Notification&) {
    SetGold();
    idle::Send("MAIN_SET_BUY_PLANE_STATUS");
    idle::Send("SHOP_VIEW_BUY_PLANE_STATUS");
    idle::Send("WEAPON_VIEW_REFRESH");
  };
  cases["SET_DIAMOND"] = [this](const engine::mvc::Notification&) {
    SetDiamond();
    idle::Send("WEAPON_VIEW_REFRESH");
  };
}

void TopBannerMediate::SetGold() {
  engine::Label* label = view()->component->txtGold;
  // Two yoyo loops grow the label to 1.2 and bring it back, 0.1 s each way. While a pulse plays no
  // second one starts, since it would begin from a half-grown scale and return to that. The text
  // below is set either way.
  if (!_tween || !_tween.IsPlaying())
    _tween = engine::Tween::Scale(label->object(), 1.2f, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
  label->SetText(GameUtils::DoubleToUnit3(GameGlobalData::gold));
}

// The factors multiply: an earning of 1000 with a speed-up of 2 and a buff of 1.5 shows as 3000
// per second. The buff passes through float, so its fraction has only float precision although the
// result is a double.
double TopBannerMediate::SecondGold() {
  double perSecond = MergeSystem::Instance().GetEarningDuration() * GameGlobalData::speedUpRate;
  return perSecond * static_cast<float>(EarningBuffManager::Instance().GetBuff());
}

void TopBannerMediate::SetSecondGold() {
  view()->component->txtSecoundGold->SetText(
      engine::Format(LanguageConfig::topbanner_second, GameUtils::DoubleToUnit3(SecondGold())));
}

void TopBannerMediate::SetDiamond() {
  // The cast cuts the fraction off, so a balance of 12.9 shows as 12.
  view()->component->txtDiamond->SetText(std::to_string(static_cast<int>(GameGlobalData::diamond)));
}

void TopBannerMediate::AdCallback(bool isReward) {
  if (!isReward) return;
  int amount = engine::Runtime::Current().random().Range(videoDiamondArr[0], videoDiamondArr[1]);
  // The balance is not changed here; the amount only travels in the notification, with a zero
  // position.
  idle::Send("DIAMOND_UPDATE_ANIM", CoinAnimArg{static_cast<double>(amount), {0.0f, 0.0f}});
  AnalyzeManager::Instance().VideoAddDiamond();
}

std::unique_ptr<engine::mvc::Mediator> TopBannerView::CreateMediator() {
  return std::make_unique<TopBannerMediate>(this);
}
