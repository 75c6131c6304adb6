#pragma once
// A picture and its label, held together for a screen.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class UIImageWithText : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "UIImageWithText"; }

  engine::Image* imgBg = nullptr;
  engine::Label* txtConten = nullptr;
};
