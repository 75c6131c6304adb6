#pragma once
// A graphic that draws nothing but takes touches over its rectangle: an invisible touch area, or a
// full-screen blocker that keeps taps from what lies behind.
#include "engine/ui/Graphic.h"

namespace engine {

class EmptyGraphic : public Graphic {
 public:
  static constexpr const char* kTypeName = "EmptyGraphic";
  std::string TypeName() const override { return kTypeName; }
  bool DrawsAt(glm::vec2) const override { return false; }
};

}  // namespace engine
