/*
 * Scrolls a texture by moving its UV rectangle each frame, with a multiplier that a timer and then
 * a tween bring back to normal after a boost.
 */
#include "core/widgets/RawImageWidget.h"

#include "engine/Runtime.h"
#include "engine/tween/Tween.h"

void RawImageWidget::Update() {
  if (_isPause || !rimgBg) return;
  engine::Rect uv = rimgBg->uvRect();
  // Scaling by the frame's time keeps the pace independent of the frame rate: speed 0.1 under a
  // boost of 6 moves 0.6 a second.
  uv.y += speed * speedUp * engine::Runtime::Current().time().deltaTime();
  rimgBg->SetUvRect(uv);
}

void RawImageWidget::Stop() {
  _isPause = true;
  if (!rimgBg) return;
  engine::Rect uv = rimgBg->uvRect();
  uv.y = 0;
  rimgBg->SetUvRect(uv);
}

void RawImageWidget::SetSprite(const std::string& texture) {
  if (rimgBg) rimgBg->SetTexture(texture);
}

void RawImageWidget::SpeedUp(bool on) {
  if (!on) {
    speedUp = 1;
    return;
  }
  speedUp = kBoost;
  // The timer and the tween outlive this call, so both hold a handle and test it before touching
  // the widget.
  auto self = handle<RawImageWidget>();
  engine::TimerOptions options;
  options.owner = object().handle();
  engine::Runtime::Current().timers().Register(
      kBoostSeconds,
      [self] {
        if (!self) return;
        // The ease starts from the constant 6, not from whatever speedUp holds by then.
        engine::Tween::To<float>([] { return kBoost; },
                                 [self](const float& v) {
                                   if (self) self->speedUp = v;
                                 },
                                 1.0f, kEaseBackSeconds)
            .SetTarget(self->object());
      },
      options);
}
