#pragma once
// Colour helpers shared by the drawing code: colours are floats from 0 to 1, SDL wants bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

namespace engine::render {

// The "grey" material: the colour's brightness, its alpha kept.
inline glm::vec4 Grey(glm::vec4 c) {
  float l = 0.299f * c.x + 0.587f * c.y + 0.114f * c.z;
  return {l, l, l, c.w};
}

inline std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace engine::render
