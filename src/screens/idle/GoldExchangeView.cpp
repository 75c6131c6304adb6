/*
 * Sells gold measured in quarter hours of the board's current earnings. Open() fills in prices and
 * the gold each tier would give, and both the video and the diamond paths end in BuySucCallBack(),
 * which sends the gold out as a COIN_ADD_ANIM notification. The amounts on the labels are computed
 * once per opening, while a purchase asks for the earnings again, so the two can differ if the
 * board changes in between. _isInit marks the popup as open and gates refreshes.
 */
#include "screens/idle/GoldExchangeView.h"

#include <string>

#include "core/LanguageConfig.h"
#include "core/base/GameUtils.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/OfflineMgr.h"
#include "engine/anim/Animator.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/idle/Payment.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeManager.h"

GoldExchangeViewComponent& GoldExchangeViewMediator::c() {
  return *view()->component;
}

double GoldExchangeViewMediator::GetOneHourGold() {
  OfflineMgr* offline = MergeSystem::Instance().offlineMgr();
  // The argument is one hour in seconds. Without an offline manager the result is 0, which makes
  // the diamond tiers refuse.
  return offline ? offline->GetOfflineByTime(3600) : 0.0;
}

void GoldExchangeViewMediator::OnRegister() {
  GoldExchangeViewComponent& w = c();
  w.close->onClick.AddListener([this] { OnCloseBtnClick(); });
  w.btn_buy1->onClick.AddListener([this] { OnClickAds(); });
  w.btn_buy2->onClick.AddListener([this] { OnClickBuyDiamond(1); });
  w.btn_buy3->onClick.AddListener([this] { OnClickBuyDiamond(2); });
  w.btn_buy4->onClick.AddListener([this] { OnClickBuyDiamond(3); });
  w.txtTitle->SetText(LanguageConfig::goldEx_title);
  // These lengths are written out separately from eraingArr: 15, 15 and 30 minutes and 1.0 hour
  // stand for 0.25, 0.25, 0.5 and 1.0. Change both together.
  w.txt_detail1->SetText(engine::Format(LanguageConfig::goldEx_detail3, 15));
  w.txt_detail2->SetText(engine::Format(LanguageConfig::goldEx_detail3, 15));
  w.txt_detail3->SetText(engine::Format(LanguageConfig::goldEx_detail3, 30));
  w.txt_detail4->SetText(engine::Format(LanguageConfig::goldEx_detail1, 1.0));
  w.txt_cost1->SetText(LanguageConfig::common_vedioFree);
  w.txtIntroduce->SetText(LanguageConfig::goldEx_introduce);
  _video = idle::VideoButton({idle::Placement::Common, kTag, &LanguageConfig::common_vedioFree}, w.btn_buy1,
                             w.txt_cost1, w.txtAdsAni);
}

void GoldExchangeViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["Gold_Exchange_VIEW_INIT"] = [this](const engine::mvc::Notification&) { Open(); };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const engine::mvc::Notification&) { RefreshAdState(); };
}

void GoldExchangeViewMediator::Open() {
  UIViewManager::Instance().SetSpriteMarkActive(true);
  // A repeated open notification only shows the sprite mark again; prices and earnings are filled
  // in once until OnCloseBtnClick() clears the flag.
  if (_isInit) return;
  _isInit = true;
  GoldExchangeViewComponent& w = c();
  w.txt_cost2->SetText(std::to_string(costArr[1]));
  w.txt_cost3->SetText(std::to_string(costArr[2]));
  w.txt_cost4->SetText(std::to_string(costArr[3]));
  Refresh();
  double x = GetOneHourGold();
  engine::Label* earnings[] = {w.txt_earing_1, w.txt_earing_2, w.txt_earing_3, w.txt_earing_4};
  // The bound comes from eraingArr but indexes the local label array, so both need the same
  // length, now four.
  for (std::size_t i = 0; i < eraingArr.size(); ++i)
    earnings[i]->SetText(GameUtils::DoubleToUnit3(x * eraingArr[i]));
  RefreshAdState();
}

// Tints again after each diamond purchase, because a lower balance may no longer cover the other
// tiers.
void GoldExchangeViewMediator::Refresh() {
  idle::TintDiamondPrice(c().txt_cost2, static_cast<float>(costArr[1]));
  idle::TintDiamondPrice(c().txt_cost3, static_cast<float>(costArr[2]));
  idle::TintDiamondPrice(c().txt_cost4, static_cast<float>(costArr[3]));
}

void GoldExchangeViewMediator::RefreshAdState() {
  if (!_isInit) return;
  _video.Refresh(_isInit);
  if (c().anim_AdbtnAnim)
    c().anim_AdbtnAnim->SetEnabled(
        AdManager::Instance().IsLoad(idle::PlacementId(idle::Placement::Common), kTag));
}

void GoldExchangeViewMediator::OnClickAds() {
  _video.Click(false, [this](bool isReward) { AdCallback(isReward); });
}

void GoldExchangeViewMediator::AdCallback(bool isReward) {
  // No close step is passed, since the popup stays open after a purchase. The grant is one quarter
  // hour.
  idle::OnVideoReward(isReward, kTag,
                      {.report = [] { AnalyzeManager::Instance().GoldExchangeVedio(); },
                       .grant = [this] { BuySucCallBack(1); },
                       .close = nullptr});
}

void GoldExchangeViewMediator::OnClickBuyDiamond(int i) {
  // Index 0 is the video's tier with a price of 0, so letting it through would hand out gold
  // without payment.
  if (i < 1 || i >= static_cast<int>(costArr.size())) return;
  float cost = static_cast<float>(costArr[static_cast<std::size_t>(i)]);
  if (!idle::CanPayDiamond(cost)) {
    idle::Toast(LanguageConfig::common_notEnoughDiamond);
    return;
  }
  // Diamonds for no gold would be a purchase that buys nothing.
  if (GetOneHourGold() <= 0) {
    idle::Toast(LanguageConfig::goldEx_noEarning);
    return;
  }
  idle::PayDiamond(cost);
  auto& analyze = AnalyzeManager::Instance();
  // Quarter hours by tier, matching eraingArr times four. For i = 2 the price is 36 and the
  // multiple 2, so 1200 gold an hour pays 2 * 1200 * 0.25 = 600.
  static constexpr int kMultiple[] = {0, 1, 2, 4};
  if (i == 1) analyze.GoldExchangeDiamond1();
  if (i == 2) analyze.GoldExchangeDiamond2();
  if (i == 3) analyze.GoldExchangeDiamond3();
  BuySucCallBack(kMultiple[i]);
  Refresh();
}

void GoldExchangeViewMediator::BuySucCallBack(int multiple) {
  idle::Send("COIN_ADD_ANIM", multiple * GetOneHourGold() * 0.25);
}

void GoldExchangeViewMediator::OnCloseBtnClick() {
  view()->OnHide(nullptr);
  // Lets the next Open() compute the earnings labels afresh and makes ad notices do nothing until
  // then.
  _isInit = false;
  UIViewManager::Instance().SetSpriteMarkActive(false);
  _video.StopDots();
}

std::unique_ptr<engine::mvc::Mediator> GoldExchangeView::CreateMediator() {
  return std::make_unique<GoldExchangeViewMediator>(this);
}
