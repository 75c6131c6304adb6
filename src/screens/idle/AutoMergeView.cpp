/*
 * Turns one button press into a timed merge run: the free, video and diamond offers all lead to
 * MergeAutoManager::Start() and ClickClose(), and differ in what is asked for first. A
 * notification runs Open(), which fills in the price and run length and shows either the free
 * button or the two paid ones. The video path goes through _video, which OnRegister() builds from
 * the bound widgets, and its answer comes back to AdCallback().
 */
#include "screens/idle/AutoMergeView.h"

#include <string>

#include "core/LanguageConfig.h"
#include "core/audio/AudioManager.h"
#include "core/ext/GameExtensions.h"
#include "economy/MergeAutoManager.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/idle/Payment.h"
#include "screens/idle/Sounds.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAdSManager.h"
#include "services/analytics/AnalyzeManager.h"

namespace {

void SetActive(engine::Component* c, bool on) {
  if (c) c->object().SetActive(on);
}

}  // namespace

ui_autoMergeViewComponent& AutoMergeViewMediator::c() {
  return *view()->component;
}

void AutoMergeViewMediator::OnRegister() {
  ui_autoMergeViewComponent& w = c();
  // Registered without the sound helper because ClickClose() plays the button sound itself.
  w.btn_close_But->onClick.AddListener([this] { ClickClose(); });
  GameExtensions::AddListenerWithSound(
      w.btn_ads_But, [this] { ClickAds(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btn_diamond_But, [this] { ClickDimaond(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btn_ads_free, [this] { ClickFree(); }, idle::kSoundButton);
  w.txt_title_Tex->SetText(LanguageConfig::automerge_title);
  w.txt_content_ad_free->SetText(LanguageConfig::common_vedioFree);
  w.txtIntroduce->SetText(LanguageConfig::automerge_introduce);
  _video = idle::VideoButton({idle::Placement::Common, kTag, &LanguageConfig::common_vedioFree},
                             w.btn_ads_But, w.txt_content_ad_Tex, w.txt_content_ad2_Tex);
}

void AutoMergeViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["AUTOMERGE_VIEW_INIT"] = [this](const engine::mvc::Notification&) { Open(); };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const engine::mvc::Notification&) { RefreshAdState(); };
}

void AutoMergeViewMediator::Open() {
  _popup.Open();
  // The cast keeps the label at "20"; std::to_string on the float would give "20.000000".
  c().txt_content_dia_Tex->SetText(std::to_string(static_cast<int>(_diamondCost)));
  idle::TintDiamondPrice(c().txt_content_dia_Tex, _diamondCost);
  auto& manager = MergeAutoManager::Instance();
  bool first = manager.IsFirstShow();
  InitBtn(first);
  if (!first) RefreshAdState();
  // Until one run has been counted the label quotes the first-run duration, afterwards the regular
  // one. Both are in seconds and a partial minute is dropped: 120 gives 2, 600 gives 10.
  int minutes = (manager.GetMergeTimes() < 1 ? manager.GetDurationFirst() : manager.GetDuration()) / 60;
  c().txt_content_Tex->SetText(engine::Format(LanguageConfig::automerge_content, minutes));
}

void AutoMergeViewMediator::InitBtn(bool first) {
  SetActive(c().btn_ads_But, !first);
  SetActive(c().btn_diamond_But, !first);
  SetActive(c().btn_ads_free, first);
}

void AutoMergeViewMediator::RefreshAdState() {
  // The ad notice is handled whether or not the popup is open, so a closed popup ignores it here;
  // Open() refreshes the button again for paid runs.
  if (!isInit()) return;
  _video.Refresh(true);
  if (c().anim_AdbtnAnim)
    c().anim_AdbtnAnim->SetEnabled(
        AdManager::Instance().IsLoad(idle::PlacementId(idle::Placement::Common), kTag));
}

// Does not check that this is the first run; it relies on InitBtn() showing the free button only
// then.
void AutoMergeViewMediator::ClickFree() {
  AnalyzeManager::Instance().AutoMergeFree();
  MergeAutoManager::Instance().Start();
  ClickClose();
}

void AutoMergeViewMediator::ClickAds() {
  _video.Click(false, [this](bool isReward) { AdCallback(isReward); });
}

void AutoMergeViewMediator::AdCallback(bool isReward) {
  idle::OnVideoReward(isReward, kTag,
                      {.report = [] { AnalyzeManager::Instance().AutoMergeVideo(); },
                       .grant = [] { MergeAutoManager::Instance().Start(); },
                       .close = [this] { ClickClose(); }});
}

void AutoMergeViewMediator::ClickDimaond() {
  // The balance is checked before anything is reported, paid or started, so a refusal leaves the
  // popup open with nothing changed.
  if (!idle::CanPayDiamond(_diamondCost)) {
    idle::Toast(LanguageConfig::common_notEnoughDiamond);
    return;
  }
  AnalyzeManager::Instance().AutoMergeDiamond();
  idle::PayDiamond(_diamondCost);
  MergeAutoManager::Instance().Start();
  ClickClose();
}

void AutoMergeViewMediator::ClickClose() {
  view()->OnHide(nullptr);
  AudioManager::Instance().PlaySound(idle::kSoundButton);
  _video.StopDots();
  _popup.Close(*view(), c().txt_content_ad2_Tex);
  InterstitialAdSManager::Instance().CanShowClickView();
}

std::unique_ptr<engine::mvc::Mediator> AutoMergeView::CreateMediator() {
  return std::make_unique<AutoMergeViewMediator>(this);
}
