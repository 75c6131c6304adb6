#pragma once
// A named picture: the drawing front end finds assets/Sprites/<name>.png, or draws a placeholder.
#include <glm/glm.hpp>
#include <string>

namespace engine {

struct Sprite {
  std::string name;
  // Size in pixels, and how many pixels make one world unit (for sprites on world layers).
  glm::vec2 size{100.0f, 100.0f};
  float pixelsPerUnit = 100.0f;
  glm::vec2 pivot{0.5f, 0.5f};
};

}  // namespace engine
