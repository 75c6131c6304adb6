/*
 * Runs a queue of messages through one panel as a chain of tweens: Display fades the front message
 * in, FadeOut waits and fades it out, and Next drops it and calls Display again. The front entry
 * stays queued while it is on screen, so an empty queue means that no message is playing.
 */
#include "screens/idle/TipView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/UiTweens.h"

void TipViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["TIP_VIEW_SHOW"] = [this](const engine::mvc::Notification& n) {
    const std::string* text = n.As<std::string>();
    if (!text || text->empty()) return;
    // Read before the push: only a message that finds the queue empty starts the chain, and later
    // ones wait for Next, so two chains never drive the panel at once.
    bool idle = _animTip.empty();
    _animTip.push_back(*text);
    if (idle) Display();
  };
}

void TipViewMediator::Display() {
  TipViewComponent* c = view()->component;
  engine::Object& panel = c->rectTranTip->object();
  if (_animTip.empty()) {
    panel.SetActive(false);
    return;
  }
  if (!panel.activeSelf()) panel.SetActive(true);
  c->txtTip->SetText(_animTip.front());
  c->canvasGroupTip->SetAlpha(0.0f);
  _fade = idle::FadeGroup(*c->canvasGroupTip, 1.0f, kFadeIn).OnComplete([this] { FadeOut(); });
}

void TipViewMediator::FadeOut() {
  TipViewComponent* c = view()->component;
  _fade = idle::FadeGroup(*c->canvasGroupTip, 0.0f, kFadeOut).SetDelay(kHold).OnComplete([this] { Next(); });
}

void TipViewMediator::Next() {
  if (!_animTip.empty()) _animTip.pop_front();
  Display();
}

std::unique_ptr<engine::mvc::Mediator> TipView::CreateMediator() {
  return std::make_unique<TipViewMediator>(this);
}
