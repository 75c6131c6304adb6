/*
 * Opens and closes popups around a shared dimmer and carries a rewarded-video button from its
 * readiness check to its reward. Refresh and Click put the same question to AdManager, with the
 * same placement and tag, so the button's look and its press follow one source. Refresh does
 * nothing when given a false init flag, so a popup has to be opened before its button is
 * refreshed.
 */
#include "screens/idle/Popup.h"

#include "core/LanguageConfig.h"
#include "core/ui/UIView.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/idle/IdleScreen.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeManager.h"

namespace idle {

const std::string& PlacementId(Placement placement) {
  return placement == Placement::Second ? GameGlobalData::AD_VEDIO2 : GameGlobalData::AD_VEDIO;
}

void PopupState::Open() {
  UIViewManager::Instance().SetSpriteMarkActive(true, this);
  _isInit = true;
}

void PopupState::Close(UIView& view, engine::Label* dots) {
  view.OnHide(nullptr);
  // Kill goes by target: LoadingDots ties its tween to the label's object, so the endless loop is
  // found here without the tween itself.
  if (dots) engine::Runtime::Current().Get<engine::TweenManager>().Kill(dots->object());
  _isInit = false;
  UIViewManager::Instance().SetSpriteMarkActive(false, this);
}

engine::Tween LoadingDots(engine::Label& dots) {
  // The loop can outlast the label, so it keeps a handle and looks the label up at each step; once
  // the object is gone the step does nothing.
  engine::Handle<engine::Object> target = dots.object().handle();
  return engine::Tween::Text(
             [target](const std::string& text) {
               if (engine::Object* o = target.get())
                 if (auto* label = o->GetComponent<engine::Label>()) label->SetText(text);
             },
             "...", 1.0f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetTarget(dots.object());
}

void VideoButton::Refresh(bool isInit) {
  if (!isInit) return;
  bool loaded = AdManager::Instance().IsLoad(PlacementId(_setup.placement), _setup.tag);
  if (_button) _button->SetInteractable(loaded);
  if (_label)
    _label->SetText(loaded ? (_setup.readyText ? *_setup.readyText : LanguageConfig::common_vedioFree)
                           : LanguageConfig::common_loading);
  if (!_dots) return;
  _dots->SetText("");
  // The old loop ends before another starts, or repeated refreshes while loading would leave
  // several tweens writing to one label.
  _dotsTween.Kill();
  if (!loaded) _dotsTween = LoadingDots(*_dots);
}

void VideoButton::StopDots() {
  _dotsTween.Kill();
  if (_dots) _dots->SetText("");
}

void VideoButton::Click(bool isFree, std::function<void(bool)> onReward) {
  if (isFree) {
    if (onReward) onReward(true);
    return;
  }
  const std::string& id = PlacementId(_setup.placement);
  // Asked again at the press, since readiness may have changed after the last Refresh.
  if (!AdManager::Instance().IsLoad(id, _setup.tag)) {
    Toast(LanguageConfig::common_noVedio);
    return;
  }
  AdManager::Instance().ShowVideo(id, _setup.tag, std::move(onReward));
}

void OnVideoReward(bool isReward, const std::string& tag, const RewardSteps& steps) {
  if (!isReward) return;
  if (steps.report) steps.report();
  if (steps.reportShowVideo) AnalyzeManager::Instance().ShowVedio(tag);
  if (steps.grant) steps.grant();
  if (steps.close) steps.close();
}

}  // namespace idle
