#pragma once
// An image that, inside a mask, shows only where the mask's shape is not: with the tutorial's touch
// mask it darkens the screen everywhere but the highlighted holes.
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

class RevertMask : public engine::Image {
 public:
  std::string TypeName() const override { return "RevertMask"; }
  RevertMask() { SetMaskInverted(true); }
};

// The game's rectangular UI mask. Sprite renderers below it are not clipped: nothing puts any there.
class MyMask : public engine::Mask {
 public:
  std::string TypeName() const override { return "MyMask"; }
};
