#pragma once
// The vertices and triangles a UI graphic hands to the front end to draw, and that mesh effects
// (a colour gradient) rework before it does.
#include <glm/glm.hpp>
#include <vector>

struct UIVertex {
  glm::vec2 position{0.0f};  // in the graphic's local space
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
};

struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<int> indices;  // three per triangle
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};
