#pragma once
// What a pickup is shown with: its payload and where it appears. The payload is a double (gold) for
// the two gold kinds, a float for diamonds and the power-ups with a duration, nothing for the plane
// gift and the time pickup; reading it as another type throws (a programming error, never a silent
// default).
#include <any>
#include <glm/glm.hpp>

struct GameItemArg {
  std::any obj;
  glm::vec2 pos{0.0f};
};
