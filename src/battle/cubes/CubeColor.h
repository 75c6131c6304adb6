#pragma once
// The cube battle's colours by strength, and the HP thresholds (in units of the sub-level's rate) of
// the numbered cube's sprite steps: threshold k is the upper RandomHp of cube-table row k (0-based),
// set once after the tables load.
#include <array>
#include <glm/glm.hpp>

class CubeColor {
 public:
  // Reads the thresholds from the Cube table; a row the table lacks (or one without a range)
  // leaves that threshold as it was, with a warning.
  static void SetCubeColorChangeVale();

  // The ten cube colours by a cube's colour index.
  static const std::array<glm::vec4, 10> cubeColor;
  // The fixed cube's grey.
  static const glm::vec4 fixedCubeColor;
  // The colour at `index`; white (no tint) for an index outside the palette.
  static glm::vec4 ColorAt(int index);

  inline static float cubeColorChangeVale1 = 0;
  inline static float cubeColorChangeVale2 = 0;
  inline static float cubeColorChangeVale3 = 0;
  inline static float cubeColorChangeVale4 = 0;
};
