/*
 * Closes the hint on a finger going down, not on a full click, and keeps one tween for the
 * mediator's life, which hiding pauses and GUIDELINE_VIEW_INIT plays on.
 */
#include "screens/idle/GuidelineView.h"

#include "core/LanguageConfig.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

void GuidelineViewMediator::OnRegister() {
  GuidelineViewComponent& w = *view()->component;
  if (w.btn_closeGuideline)
    w.btn_closeGuideline->ActionPointerDown = [this](engine::PointerEventData&) { ClickCloseGuideline(); };
  if (!w.txt_guideline) return;
  w.txt_guideline->SetText(LanguageConfig::GUIDELINE_TIPS);
  // Looped without end, the label grows to 1.3 times its size in half a second and shrinks back in
  // the next.
  doTxtScale = engine::Tween::Scale(w.txt_guideline->object(), kScale, kPulse)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(-1, engine::LoopType::Yoyo)
                   .SetUnscaledTime();
}

void GuidelineViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["GUIDELINE_VIEW_INIT"] = [this](const engine::mvc::Notification&) {
    // A pulse still running is left alone.
    if (!doTxtScale.IsPlaying()) doTxtScale.Play();
  };
}

void GuidelineViewMediator::ClickCloseGuideline() {
  view()->OnHide(nullptr);
  doTxtScale.Pause();
}

std::unique_ptr<engine::mvc::Mediator> GuidelineView::CreateMediator() {
  return std::make_unique<GuidelineViewMediator>(this);
}
