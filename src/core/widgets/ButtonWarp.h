#pragma once
// A button with its label and pictures, and an enabled and a disabled look of which one shows.
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class ButtonWarp : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "ButtonWarp"; }

  VELMORA_BINDABLE(ButtonWarp)
  VELMORA_BIND(engine::Button*, btnClick);
  VELMORA_BIND(engine::Label*, txtContent);
  VELMORA_BIND(engine::Image*, imgContent);
  VELMORA_BIND(engine::Image*, imgEnable);
  VELMORA_BIND(engine::Image*, imgDisable);

  void SetEnable(bool isEnable) {
    if (imgEnable) imgEnable->object().SetActive(isEnable);
    if (imgDisable) imgDisable->object().SetActive(!isEnable);
  }
};
