/*
 * Keeps the switch's state, its slider and its label in step, moving the slider either directly or
 * through a tween.
 */
#include "core/widgets/SliderButton.h"

#include "engine/tween/Tween.h"

void SliderButton::SetLabel() {
  if (txtContent) txtContent->SetText(_isOn ? openContent : offContent);
}

void SliderButton::SetState(bool isOn) {
  _isOn = isOn;
  if (sliderArea) sliderArea->SetValue(isOn ? 1.0f : 0.0f);
  SetLabel();
}

void SliderButton::SetState(bool isOn, bool) {
  // The state and the label change at once, so isOn() already gives the new value while the slider
  // is still moving.
  _isOn = isOn;
  if (sliderArea) {
    // The slider may be destroyed during the slide, so the tween's functions hold a handle and
    // test it.
    engine::Handle<engine::Slider> slider = sliderArea->handle<engine::Slider>();
    engine::Tween::To<float>([slider] { return slider ? slider->value() : 0.0f; },
                             [slider](const float& v) {
                               if (slider) slider->SetValue(v);
                             },
                             isOn ? 1.0f : 0.0f, kSlideDuration)
        .SetUnscaledTime()
        .SetTarget(sliderArea->object());
  }
  SetLabel();
}
