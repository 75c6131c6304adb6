#pragma once
// One launch of flying icons, shared by all its icons: where they appear, where they land (world
// x, y), the outward swing (length and seconds) and what each icon does when it lands.
#include <functional>
#include <glm/glm.hpp>

struct FloatItemArg {
  glm::vec2 start{0.0f};
  glm::vec2 end{0.0f};
  float circleRadius = 0;
  std::function<void()> onComplete;
  float moveDuration = 0;
};
