/*
 * Tests points against holes kept as fractions, so they follow the rectangle's size.
 */
#include "engine/ui/HoleGraphic.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HoleGraphic::Clear() {
  rects_.clear();
  circles_.clear();
}

bool HoleGraphic::InHole(glm::vec2 local) const {
  auto* rt = object().GetComponent<RectTransform>();
  if (!rt) return false;
  Rect r = rt->rect();
  // Also keeps the division below from dividing by zero.
  if (r.width <= 0 || r.height <= 0) return false;
  glm::vec2 f = (local - r.min()) / r.size();
  for (const Rect& hole : rects_)
    if (hole.Contains(f)) return true;
  for (const Circle& c : circles_) {
    glm::vec2 centre = r.min() + c.center * r.size();
    // Height scales both axes, keeping circles round: radius 0.2 in a 200 by 100 rectangle reaches
    // 20 units.
    if (glm::length(local - centre) < c.radius * r.height) return true;
  }
  return false;
}

}  // namespace engine
