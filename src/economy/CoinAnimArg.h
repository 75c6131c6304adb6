#pragma once
// Body of "GOLD_UPDATE_ANIM" and "DIAMOND_UPDATE_ANIM": the amount to pay and where its icons
// appear (world x, y).
#include <glm/glm.hpp>

struct CoinAnimArg {
  double value = 0;
  glm::vec2 start{0.0f};
};
