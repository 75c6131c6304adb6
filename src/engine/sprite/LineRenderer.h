#pragma once
// A line through points in its object's local space, its colour running from the start to the end.
// It keeps its state for the front end to draw and for tests to read.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class LineRenderer : public Behaviour {
 public:
  static constexpr const char* kTypeName = "LineRenderer";
  std::string TypeName() const override { return kTypeName; }

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin.
  void SetPositionCount(int n) {
    positions_.resize(n > 0 ? static_cast<std::size_t>(n) : 0, glm::vec3(0.0f));
  }
  // Room for `n` points, so that growing to them allocates nothing.
  void ReservePositions(int n) { positions_.reserve(n > 0 ? static_cast<std::size_t>(n) : 0); }
  // Ignored for an index outside the points.
  void SetPosition(int i, glm::vec3 p) {
    if (i >= 0 && i < positionCount()) positions_[static_cast<std::size_t>(i)] = p;
  }
  const std::vector<glm::vec3>& positions() const { return positions_; }

  glm::vec4 startColor() const { return startColor_; }
  void SetStartColor(glm::vec4 c) { startColor_ = c; }
  glm::vec4 endColor() const { return endColor_; }
  void SetEndColor(glm::vec4 c) { endColor_ = c; }

 private:
  std::vector<glm::vec3> positions_;
  glm::vec4 startColor_{1.0f};
  glm::vec4 endColor_{1.0f};
};

}  // namespace engine
