#pragma once
// A picture and its label, held together for a screen.
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class UIImageWithText : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "UIImageWithText"; }

  VELMORA_BINDABLE(UIImageWithText)
  VELMORA_BIND(engine::Image*, imgBg);
  VELMORA_BIND(engine::Label*, txtConten);
};
