#pragma once
// What an orthographic camera looking along +z shows: a world rectangle mapped onto the screen's
// pixels (origin bottom left). Nearer objects have a smaller world z.
#include <glm/glm.hpp>

namespace engine {

struct View {
  glm::vec3 center{0.0f, 0.0f, -10.0f};    // the camera's position
  glm::vec2 worldSize{10.8f, 19.2f};       // world units shown across and up
  glm::vec2 screenSize{1080.0f, 1920.0f};  // pixels

  float pixelsPerUnit() const { return screenSize.x / worldSize.x; }
  glm::vec3 ScreenToWorld(glm::vec2 px, float z = 0.0f) const {
    glm::vec2 f = px / screenSize - 0.5f;
    return {center.x + f.x * worldSize.x, center.y + f.y * worldSize.y, z};
  }
  glm::vec2 WorldToScreen(glm::vec3 p) const {
    glm::vec2 f = (glm::vec2(p) - glm::vec2(center)) / worldSize + 0.5f;
    return f * screenSize;
  }
};

}  // namespace engine
