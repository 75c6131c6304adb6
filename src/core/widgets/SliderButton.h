#pragma once
// An on/off switch drawn as a slider at 0 or 1, with a label saying which.
#include <string>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

class SliderButton : public engine::Behaviour {
 public:
  static constexpr float kSlideDuration = 0.1f;
  std::string TypeName() const override { return "SliderButton"; }

  VELMORA_BINDABLE(SliderButton)
  VELMORA_BIND(engine::Button*, btnClick);
  VELMORA_BIND(engine::Slider*, sliderArea);
  VELMORA_BIND(engine::Label*, txtContent);
  std::string openContent;
  std::string offContent;

  bool isOn() const { return _isOn; }
  // At once.
  void SetState(bool isOn);
  // Slides there in 0.1 s of real time; the slide runs whatever `isAnim` says.
  void SetState(bool isOn, bool isAnim);

 private:
  void SetLabel();
  bool _isOn = false;
};
