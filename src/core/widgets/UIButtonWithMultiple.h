#pragma once
// A button with several looks of which one shows at a time.
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class UIButtonWithMultiple : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "UIButtonWithMultiple"; }

  VELMORA_BINDABLE(UIButtonWithMultiple)
  VELMORA_BIND(engine::Button*, btnClick);
  VELMORA_BIND(std::vector<engine::Image*>, imgContents);
  VELMORA_BIND(std::vector<engine::Label*>, txtContents);
  int initIndex = 0;

  // Only the look of initIndex shows.
  void Awake() override;
  // Shows the look of `index` instead; the look shown already changes nothing.
  void SetEnable(int index);

 private:
  void SetShown(int index, bool shown);
};
