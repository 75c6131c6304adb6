#pragma once
// A world object that the pointer can hit: a circle or a box in world units around the object's
// position (following its scale, not its rotation), at the depth of its world z (smaller is
// nearer). The physics layer's colliders can stand in by deriving from it and overriding
// OverlapPoint.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class PointerTarget2D : public Behaviour {
 public:
  static constexpr const char* kTypeName = "PointerTarget2D";
  std::string TypeName() const override { return kTypeName; }

  enum class Shape { Box, Circle };

  Shape shape() const { return shape_; }
  void SetBox(glm::vec2 size) {
    shape_ = Shape::Box;
    size_ = size;
  }
  void SetCircle(float radius) {
    shape_ = Shape::Circle;
    radius_ = radius;
  }
  glm::vec2 size() const { return size_; }
  float radius() const { return radius_; }
  glm::vec2 offset() const { return offset_; }
  void SetOffset(glm::vec2 o) { offset_ = o; }

  // The shape's centre in the world.
  glm::vec3 WorldCenter() const;
  float depth() const;
  virtual bool OverlapPoint(glm::vec2 world) const;

 private:
  Shape shape_ = Shape::Box;
  glm::vec2 size_{1.0f};
  float radius_ = 0.5f;
  glm::vec2 offset_{0.0f};
};

}  // namespace engine
