#pragma once
// Clips the UI below it, for drawing and for touches, to a shape: the drawn area of the graphic on
// the same object (so a graphic with holes makes a mask of its holes), or the object's rectangle
// when it has no graphic. Graphics marked mask-inverted show and take touches outside the shape.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Mask : public Behaviour {
 public:
  static constexpr const char* kTypeName = "Mask";
  std::string TypeName() const override { return kTypeName; }

  // Whether the graphic that gives the shape is drawn itself.
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

  // Whether a point of the mask object's local space is inside the shape.
  bool ShapeContains(glm::vec2 local) const;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
