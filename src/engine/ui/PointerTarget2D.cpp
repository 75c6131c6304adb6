/*
 * Hit-tests a world point against a box or circle scaled with the object.
 */
#include "engine/ui/PointerTarget2D.h"

#include <cmath>

#include "engine/scene/Object.h"

namespace engine {

glm::vec3 PointerTarget2D::WorldCenter() const {
  glm::vec3 s = transform().lossyScale();
  return transform().position() + glm::vec3(offset_ * glm::vec2(s), 0.0f);
}

float PointerTarget2D::depth() const {
  return transform().position().z;
}

bool PointerTarget2D::OverlapPoint(glm::vec2 world) const {
  // Mirrored objects have negative scale, which would make the box's half size negative and
  // unhittable.
  glm::vec2 s = glm::abs(glm::vec2(transform().lossyScale()));
  glm::vec2 d = world - glm::vec2(WorldCenter());
  // The larger axis counts: radius 0.5 at scale (2, 3) reaches 1.5.
  if (shape_ == Shape::Circle) return glm::length(d) <= radius_ * std::max(s.x, s.y);
  glm::vec2 half = size_ * s * 0.5f;
  return std::abs(d.x) <= half.x && std::abs(d.y) <= half.y;
}

}  // namespace engine
