/*
 * Sells speed-up time by two roads, video and diamonds, which both end in AddSpeedUp: it sends the
 * purchase as a notification and then redraws from GameGlobalData::speedupTime. That stored time
 * feeds the bar, the label and the limit check alike, while the count-down listener only redraws.
 * _isSpeedUp carries the fact of a purchase from AddSpeedUp to ClickClose.
 */
#include "screens/idle/SpeedUpView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/LanguageConfig.h"
#include "core/base/GameUtils.h"
#include "core/ext/GameExtensions.h"
#include "data/GameGlobalData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/Payment.h"
#include "screens/idle/Sounds.h"
#include "screens/idle/SpeedUpAnimView.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

SpeedUpViewComponent& SpeedUpViewMediator::c() {
  return *view()->component;
}

// Scales linearly and caps at the full bar: 150 s gives 150 * 730 / 1440, about 76, and 1,500 s
// still gives 730.
float SpeedUpViewMediator::ProgressWidth(double t) {
  return std::min(_progressWide, static_cast<float>(t) * _progressWide / _maxSpeedUpTime);
}

void SpeedUpViewMediator::OnRegister() {
  SpeedUpViewComponent& w = c();
  GameExtensions::AddListenerWithSound(
      w.btnClose, [this] { ClickClose(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnAds, [this] { ClickAds(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnDiamond, [this] { ClickDimaond(); }, idle::kSoundButton);
  w.cdProgress->AddListener([this](double t) { CountDownProgress(t); });
  w.txtTitle->SetText(LanguageConfig::speedup_title);
  w.txtContent1->SetText(LanguageConfig::speedup_Content1);
  w.txtContent2->SetText(LanguageConfig::speedup_Content2 + "<color=#000000>150</color>" +
                         LanguageConfig::speedup_Content3);
  _video = idle::VideoButton({idle::Placement::Common, kTag, &LanguageConfig::common_vedioFree}, w.btnAds,
                             w.txtAds, w.txtAdsAnim);
}

void SpeedUpViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["SPEEDUP_VIEW_INIT"] = [this](const engine::mvc::Notification&) { Open(); };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const engine::mvc::Notification&) { _video.Refresh(isInit()); };
}

void SpeedUpViewMediator::Open() {
  _popup.Open();
  ShowStored();
  // ShowStored starts the count-down only for a positive time, so with nothing stored a run left
  // from an earlier opening is stopped here.
  if (G::speedupTime <= 0) c().cdProgress->Stop();
  c().btnDiamond->txtContent->SetText(std::to_string(static_cast<int>(_diamondCost)));
  idle::TintDiamondPrice(c().btnDiamond->txtContent, _diamondCost);
  _video.Refresh(isInit());
}

void SpeedUpViewMediator::ShowStored() {
  double t = G::speedupTime;
  if (t > 0) c().cdProgress->Play(t);
  // Draws the stored time at once instead of waiting for the count-down's first tick; it also
  // covers zero, where no count-down is started.
  CountDownProgress(t);
}

void SpeedUpViewMediator::CountDownProgress(double t) {
  c().rectTranProgress->SetSizeDelta({ProgressWidth(t), kProgressHeight});
  c().txtTime->SetText(GameUtils::ParseSecondToMMSS(static_cast<int>(t)));
}

// Nothing here changes speedupTime itself. ShowStored reads it after the notification has gone
// out, so the redraw depends on that order.
void SpeedUpViewMediator::AddSpeedUp() {
  _isSpeedUp = true;
  idle::Send("TIMER_SPEED_UP", std::vector<int>(add.begin(), add.end()));
  ShowStored();
}

void SpeedUpViewMediator::ClickAds() {
  // The limit looks at the time before the purchase: at 1,439 s a further 150 s may still be
  // bought, at 1,440 s not.
  if (G::speedupTime >= _maxSpeedUpTime) {
    idle::Toast(LanguageConfig::speedup_full);
    return;
  }
  _video.Click(false, [this](bool isReward) { AdCallback(isReward); });
}

void SpeedUpViewMediator::AdCallback(bool isReward) {
  idle::OnVideoReward(isReward, kTag,
                      {.report = [] { AnalyzeManager::Instance().SpeedUpADS(); },
                       .grant = [this] { AddSpeedUp(); },
                       .close = nullptr});
}

void SpeedUpViewMediator::ClickDimaond() {
  if (G::speedupTime >= _maxSpeedUpTime) {
    idle::Toast(LanguageConfig::speedup_full);
    return;
  }
  if (!idle::CanPayDiamond(_diamondCost)) {
    idle::Toast(LanguageConfig::common_notEnoughDiamond);
    return;
  }
  AnalyzeManager::Instance().SpeedUpDiamond();
  idle::PayDiamond(_diamondCost);
  AddSpeedUp();
  // The payment may have left too little for another purchase, so the price colour is worked out
  // again while the popup stays open.
  idle::TintDiamondPrice(c().btnDiamond->txtContent, _diamondCost);
}

void SpeedUpViewMediator::ClickClose() {
  view()->OnHide(nullptr);
  if (_isSpeedUp) {
    UIViewManager::Instance().ShowView<SpeedUpAnimView>("DG_VIEW_SPEED_UP");
    // Reset here, so that a later closing without a purchase plays no overlay.
    _isSpeedUp = false;
  }
  _video.StopDots();
  _popup.Close(*view(), c().txtAdsAnim);
}

std::unique_ptr<engine::mvc::Mediator> SpeedUpView::CreateMediator() {
  return std::make_unique<SpeedUpViewMediator>(this);
}
