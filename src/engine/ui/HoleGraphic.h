#pragma once
// A graphic that covers its rectangle for touches except in its holes: rectangles and circles given
// in fractions of the rectangle (from its lower-left corner; a circle's radius is a fraction of the
// rectangle's height). A touch in a hole goes through to what lies beneath. What it draws is the
// holes themselves, so as a mask's graphic it makes a mask of them (a tutorial highlight).
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class HoleGraphic : public Graphic {
 public:
  static constexpr const char* kTypeName = "HoleGraphic";
  std::string TypeName() const override { return kTypeName; }

  struct Circle {
    glm::vec2 center;
    float radius;
  };

  void Clear();
  void AddRect(Rect fractions) { rects_.push_back(fractions); }
  void AddCircle(glm::vec2 center, float radius) { circles_.push_back({center, radius}); }
  const std::vector<Rect>& rects() const { return rects_; }
  const std::vector<Circle>& circles() const { return circles_; }

  bool IsRaycastLocationValid(glm::vec2 local) const override { return !InHole(local); }
  bool DrawsAt(glm::vec2 local) const override { return InHole(local); }

 private:
  bool InHole(glm::vec2 local) const;
  std::vector<Rect> rects_;
  std::vector<Circle> circles_;
};

}  // namespace engine
