#pragma once
// A button with its label and pictures, and an enabled and a disabled look of which one shows.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class ButtonWarp : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "ButtonWarp"; }

  engine::Button* btnClick = nullptr;
  engine::Label* txtContent = nullptr;
  engine::Image* imgContent = nullptr;
  engine::Image* imgEnable = nullptr;
  engine::Image* imgDisable = nullptr;

  void SetEnable(bool isEnable) {
    if (imgEnable) imgEnable->object().SetActive(isEnable);
    if (imgDisable) imgDisable->object().SetActive(!isEnable);
  }
};
