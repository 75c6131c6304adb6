#pragma once
// What an earning tip shows, and where: the earning plane's world position and the amount as text.
#include <glm/glm.hpp>
#include <string>

struct EarningTipArg {
  glm::vec3 pos{0.0f};
  std::string msg;
};
