#pragma once
// An invisible touch area: it draws nothing but takes touches over its rectangle.
#include "engine/ui/EmptyGraphic.h"

class EmptyImage : public engine::EmptyGraphic {
 public:
  std::string TypeName() const override { return "EmptyImage"; }
};
