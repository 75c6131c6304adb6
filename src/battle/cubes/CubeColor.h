#pragma once
// The cube colours by strength. (Seam: start-up sets up the thresholds; they arrive with the cube
// battle.)
#include <array>
#include <glm/glm.hpp>

class CubeColor {
 public:
  static void SetCubeColorChangeVale() {}

  // The ten cube colours by a cube's colour index.
  static const std::array<glm::vec4, 10> cubeColor;
  // The colour at `index`; white (no tint) for an index outside the palette.
  static glm::vec4 ColorAt(int index);
};
