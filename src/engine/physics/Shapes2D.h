#pragma once
// Geometry of the collision layer: world shapes from a transform, overlap tests with a contact
// normal, closest points. Internal to engine/physics.
#include <glm/glm.hpp>

#include "engine/physics/Collider2D.h"

namespace engine::shapes2d {

// Shapes this close count as touching, so that a pair separated to exactly touching stays in contact
// despite rounding.
inline constexpr float kSlop = 1e-4f;

// `m` is the object's local-to-world matrix; the shape is placed at `offset` in local units. A
// circle's radius follows the larger of the x and y scales; a box keeps the world direction of the
// object's x axis and its scaled extents.
WorldShape2D Make(const glm::mat4& m, Collider2D::Shape shape, float radius, glm::vec2 size,
                  glm::vec2 offset);
// The same from the linear part and the translation of that matrix.
WorldShape2D Make(const glm::mat3& linear, glm::vec3 translation, Collider2D::Shape shape, float radius,
                  glm::vec2 size, glm::vec2 offset);
WorldShape2D Circle(glm::vec2 center, float radius);
// `angle` in degrees, counter-clockwise.
WorldShape2D Box(glm::vec2 center, glm::vec2 size, float angle);

struct Manifold {
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f, 1.0f};  // from a towards b
  float depth = 0.0f;
};

// Bounding boxes by their corners (touching, within the slop, counts).
inline bool BoundsOverlap(glm::vec2 aMin, glm::vec2 aMax, glm::vec2 bMin, glm::vec2 bMax) {
  return aMin.x <= bMax.x + kSlop && bMin.x <= aMax.x + kSlop && aMin.y <= bMax.y + kSlop &&
         bMin.y <= aMax.y + kSlop;
}
inline bool BoundsOverlap(const WorldShape2D& a, const WorldShape2D& b) {
  return BoundsOverlap(a.min, a.max, b.min, b.max);
}
// Whether the shapes overlap (touching counts); fills `out` when given.
bool Overlap(const WorldShape2D& a, const WorldShape2D& b, Manifold* out = nullptr);
glm::vec2 ClosestPoint(const WorldShape2D& s, glm::vec2 p);

}  // namespace engine::shapes2d
