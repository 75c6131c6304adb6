/*
 * Shows one crate's offer and passes the player's choice back through _clickAction, the callback
 * Attach stores or clears. While it is empty the video and diamond buttons do nothing. Both buying
 * roads meet in Grant, which answers true, and ClickClose answers false. The free flag in
 * GameGlobalData decides how RefreshAdState draws the buttons and how ClickAds runs, until Grant
 * clears it.
 */
#include "screens/idle/SupplyCrateView.h"

#include <string>

#include "core/LanguageConfig.h"
#include "core/widgets/ButtonWarp.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/idle/Payment.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

namespace {

// A null component is skipped, so callers can pass optional parts such as AdIcon without a check.
void SetActive(engine::Component* c, bool on) {
  if (c) c->object().SetActive(on);
}

void SetEnabled(engine::Behaviour* c, bool on) {
  if (c) c->SetEnabled(on);
}

}  // namespace

SupplyCrateViewComponent& SupplyCrateViewMediator::c() {
  return *view()->component;
}

void SupplyCrateViewMediator::OnRegister() {
  SupplyCrateViewComponent& w = c();
  w.btnClose->onClick.AddListener([this] { ClickClose(); });
  w.btnAds->onClick.AddListener([this] { ClickAds(); });
  // The diamond button, its inner button and its label may each be absent; the close and video
  // buttons are used unchecked and must be bound.
  if (w.btnDiamond && w.btnDiamond->btnClick)
    w.btnDiamond->btnClick->onClick.AddListener([this] { ClickDiamond(); });
  if (w.btnDiamond && w.btnDiamond->txtContent)
    w.btnDiamond->txtContent->SetText(std::to_string(static_cast<int>(_cost)));
  w.txtTitle->SetText(LanguageConfig::supplyCrate_title);
  w.txtDetial->SetText(LanguageConfig::supplyCrate_detial);
  w.txtIntroduce->SetText(LanguageConfig::supplyCrate_Introduce);
  _video = idle::VideoButton({idle::Placement::Common, kTag, &LanguageConfig::common_vedioFree}, w.btnAds,
                             w.txtAds, w.txtAdsAni);
}

void SupplyCrateViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  // An empty body becomes a null pointer, which Attach handles like an empty callback: the buttons
  // stay locked and the stored crate is forgotten.
  cases["SUPPLYCRATE_VIEW_CALLBACK"] = [this](const engine::mvc::Notification& n) {
    Attach(n.body().empty() ? nullptr : n.As<std::function<void(bool)>>());
  };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const engine::mvc::Notification&) { RefreshAdState(); };
}

void SupplyCrateViewMediator::Attach(const std::function<void(bool)>* crate) {
  _isInit = true;
  Lock();
  if (crate && *crate) {
    _clickAction = *crate;
    engine::TimerOptions options;
    // The timer's callback captures this mediator, so the timer is given the view's root as its
    // owner whenever there is one.
    if (view()->Root()) options.owner = view()->Root()->handle();
    engine::Runtime::Current().timers().Register(
        kUnlockDelay, [this] { Unlock(); }, options);
  } else {
    // The crate is gone: nothing left to answer.
    _clickAction = nullptr;
  }
  if (c().btnDiamond) idle::TintDiamondPrice(c().btnDiamond->txtContent, _cost);
}

void SupplyCrateViewMediator::Lock() {
  SupplyCrateViewComponent& w = c();
  SetEnabled(w.btnClose, false);
  SetEnabled(w.btnDiamond ? w.btnDiamond->btnClick : nullptr, false);
  w.btnAds->SetInteractable(false);
  // Stands until RefreshAdState, called by Unlock, replaces it with the button's real text.
  w.txtAds->SetText(LanguageConfig::common_loading + "...");
}

void SupplyCrateViewMediator::Unlock() {
  // A crate that went in the meantime left the popup locked.
  if (!_clickAction) return;
  SetEnabled(c().btnClose, true);
  SetEnabled(c().btnDiamond ? c().btnDiamond->btnClick : nullptr, true);
  RefreshAdState();
}

void SupplyCrateViewMediator::RefreshAdState() {
  if (!_isInit || !_clickAction) return;
  SupplyCrateViewComponent& w = c();
  // The free offer leaves a single button: no diamonds, no video icon, and the label at x 8. The
  // paid layout below undoes each of these, with the label at x 55, because the same objects serve
  // both.
  if (G::IsSupplyBoxFree) {
    SetActive(w.btnDiamond, false);
    _video.StopDots();
    w.txtAds->SetText(LanguageConfig::common_vedioFree);
    w.btnAds->SetInteractable(true);
    SetActive(w.AdIcon, false);
    w.txtAds->object().transform().localPosition = {8, 0, 0};
    return;
  }
  SetActive(w.btnDiamond, true);
  SetActive(w.AdIcon, true);
  w.txtAds->object().transform().localPosition = {55, 0, 0};
  _video.Refresh(true);
  if (w.anim_AdbtnAnim)
    w.anim_AdbtnAnim->SetEnabled(
        AdManager::Instance().IsLoad(idle::PlacementId(idle::Placement::Common), kTag));
}

void SupplyCrateViewMediator::ClickAds() {
  if (!_clickAction) return;
  // Read at the click and captured, so the answer is reported by the road the player took even if
  // the flag changes before the video ends.
  bool isFree = G::IsSupplyBoxFree;
  _video.Click(isFree, [this, isFree](bool isReward) {
    if (isReward) Grant(!isFree);
  });
}

void SupplyCrateViewMediator::AdsCallback(bool isReward) {
  if (isReward) Grant(true);
}

// The callback is copied before the call because the removal notice clears _clickAction while the
// function is still running; called through the member, it would be destroyed in mid-run. The free
// flag drops on whichever road opened the crate.
void SupplyCrateViewMediator::Grant(bool videoShown) {
  AnalyzeManager::Instance().SupplyVedio();
  // Only a watched video is reported as one: not the free road, not diamonds.
  if (videoShown) AnalyzeManager::Instance().ShowVedio(kTag);
  // The crate opens; its removal notice locks the popup and forgets the callback within the call.
  if (std::function<void(bool)> crate = _clickAction) crate(true);
  view()->OnHide(nullptr);
  UIViewManager::Instance().SetSpriteMarkActive(false);
  G::IsSupplyBoxFree = false;
}

void SupplyCrateViewMediator::ClickDiamond() {
  if (!_clickAction) return;
  // The price is taken only after Grant has opened the crate, so the balance has to be tested
  // before it. A refusal leaves the popup and the crate as they were.
  if (!idle::CanPayDiamond(_cost)) {
    idle::Toast(LanguageConfig::common_notEnoughDiamond);
    return;
  }
  Grant(false);
  AnalyzeManager::Instance().SupplyDiamond();
  idle::PayDiamond(_cost);
}

void SupplyCrateViewMediator::ClickClose() {
  view()->OnHide(nullptr);
  _isInit = false;
  _video.StopDots();
  UIViewManager::Instance().SetSpriteMarkActive(false);
  // Answered last and from a copy, for the same reason as in Grant. With no crate stored, closing
  // just hides the popup.
  if (std::function<void(bool)> crate = _clickAction) crate(false);
}

std::unique_ptr<engine::mvc::Mediator> SupplyCrateView::CreateMediator() {
  return std::make_unique<SupplyCrateViewMediator>(this);
}
