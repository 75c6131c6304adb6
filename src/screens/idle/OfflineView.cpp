/*
 * Shows the offline earnings when told the seconds away, then ends in one of two collects. Both
 * routes send "COIN_OFFLINE_ADD_ANIM" and close through ClickClose; the balance is not changed
 * here. The video route does so through callbacks handed to idle::OnVideoReward.
 */
#include "screens/idle/OfflineView.h"

#include "core/LanguageConfig.h"
#include "core/base/GameUtils.h"
#include "core/base/MergeUtils.h"
#include "core/ext/GameExtensions.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/OfflineMgr.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/idle/Sounds.h"
#include "services/analytics/AnalyzeManager.h"

OfflineViewComponent& OfflineViewMediator::c() {
  return *view()->component;
}

// 11100 seconds is 3 hours and 5 minutes, so both parts appear. A part below 1 is left out, and
// under a minute the span is empty.
std::string OfflineViewMediator::OfflineTimeText(int seconds) {
  auto [days, hours, minutes] = MergeUtils::ParseSecondToDDHHMM(seconds);
  (void)days;
  std::string span = (hours >= 1 ? engine::Format(LanguageConfig::offline_hour, hours) : std::string()) +
                     (minutes >= 1 ? engine::Format(LanguageConfig::offline_mid, minutes) : std::string());
  // The pieces are joined before formatting, so the two language strings are part of the pattern
  // that receives the span.
  return engine::Format(LanguageConfig::offline_EarningTxt0 + "<color=#000000>{0}</color>\uFF0C" +
                            LanguageConfig::offline_EarningTxt1,
                        span);
}

void OfflineViewMediator::OnRegister() {
  OfflineViewComponent& w = c();
  GameExtensions::AddListenerWithSound(
      w.btnGet, [this] { ClickGet(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnGetAds, [this] { ClickGetAds(); }, idle::kSoundButton);
  w.txtTitle->SetText(LanguageConfig::offline_title);
  w.txtGet->SetText(LanguageConfig::offline_getbutton_txt);
  w.txtTips->SetText(LanguageConfig::offline_title_tips);
  _video = idle::VideoButton({idle::Placement::Common, kTag, &LanguageConfig::common_getReward3}, w.btnGetAds,
                             w.txtAds, w.txtAdsAni);
}

void OfflineViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["OFFLINE_VIEW_INIT"] = [this](const engine::mvc::Notification& n) {
    if (const int* seconds = n.As<int>()) Open(*seconds);
  };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const engine::mvc::Notification&) { _video.Refresh(isInit()); };
}

void OfflineViewMediator::Open(int seconds) {
  OfflineMgr* offline = MergeSystem::Instance().offlineMgr();
  // Without an offline manager the popup still opens and shows zero.
  c().txtEarning->SetText(GameUtils::DoubleToUnit3(offline ? offline->curOfflineEarning() : 0.0));
  c().txtOffline->SetText(OfflineTimeText(seconds));
  // Opened before the refresh, because the refresh is passed isInit(), which reads the popup's
  // state.
  _popup.Open();
  _video.Refresh(isInit());
}

void OfflineViewMediator::ClickGet() {
  AnalyzeManager::Instance().Offline();
  // Sent without a body, this is the single collect; the video route sends 3 with the same
  // notification.
  idle::Send("COIN_OFFLINE_ADD_ANIM");
  ClickClose();
}

void OfflineViewMediator::ClickGetAds() {
  // The false marks this offer as never free.
  _video.Click(false, [this](bool isReward) { AdContinueCallback(isReward); });
}

void OfflineViewMediator::AdContinueCallback(bool isReward) {
  idle::OnVideoReward(isReward, kTag,
                      {.report = [] { AnalyzeManager::Instance().OfflineOf3(); },
                       .grant = [] { idle::Send("COIN_OFFLINE_ADD_ANIM", 3); },
                       .close = [this] { ClickClose(); }});
}

// The shared end of both collects. It pays nothing, so the notification has to be sent before it.
void OfflineViewMediator::ClickClose() {
  _video.StopDots();
  _popup.Close(*view(), c().txtAdsAni);
}

std::unique_ptr<engine::mvc::Mediator> OfflineView::CreateMediator() {
  return std::make_unique<OfflineViewMediator>(this);
}
