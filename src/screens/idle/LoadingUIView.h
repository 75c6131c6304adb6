#pragma once
// A progress bar with its percentage for any template: from its start it fills one per cent a frame,
// "1%..." to "100%...", then switches its own object off. It fills once in its life: switched on
// again, it stays as it ended.
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

class LoadingUIView : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "LoadingUIView"; }
  VELMORA_BINDABLE(LoadingUIView)
  VELMORA_BIND(engine::Label*, PrecentText);
  VELMORA_BIND(engine::Slider*, PrecentSlider);

  int SliderValue = 0;
  bool IsStart = false;

  void Start() override { IsStart = true; }
  void Update() override;
  // Shows the percentage; at 100 the bar ends.
  void SetText(float percent);
};
