/*
 * Holds the colour palette and fills the four HP thresholds from the Cube table, which must be
 * loaded before SetCubeColorChangeVale runs.
 */
#include "battle/cubes/CubeColor.h"

#include "data/GameGlobalData.h"
#include "engine/log/Log.h"

namespace {
constexpr glm::vec4 Rgb(float r, float g, float b) {
  // Scales 0-255 channels to 0-1 with full opacity, so 153 becomes 0.6.
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}
}  // namespace

const std::array<glm::vec4, 10> CubeColor::cubeColor = {
    Rgb(143, 215, 101), Rgb(89, 234, 203), Rgb(77, 132, 236), Rgb(206, 88, 115), Rgb(252, 108, 50),
    Rgb(132, 80, 232),  Rgb(255, 87, 227), Rgb(252, 159, 50), Rgb(255, 244, 49), Rgb(255, 203, 79)};

const glm::vec4 CubeColor::fixedCubeColor = Rgb(153, 165, 157);

glm::vec4 CubeColor::ColorAt(int index) {
  if (index < 0 || index >= static_cast<int>(cubeColor.size())) return glm::vec4(1.0f);
  return cubeColor[static_cast<std::size_t>(index)];
}

void CubeColor::SetCubeColorChangeVale() {
  const auto& cubes = GameGlobalData::cubeJson();
  // Pointers let one loop fill four separate fields: row k goes to entry k - 1, and row 0 is not
  // read. A RandomHp of {2, 5} in row 1 sets the first threshold to 5.
  float* thresholds[] = {&cubeColorChangeVale1, &cubeColorChangeVale2, &cubeColorChangeVale3,
                         &cubeColorChangeVale4};
  for (std::size_t k = 1; k <= 4; ++k) {
    if (k >= cubes.size() || cubes[k].RandomHp.size() < 2) {
      engine::log::Warn("Cube table row {} has no HP range; colour threshold {} stays {}", k, k,
                        *thresholds[k - 1]);
      continue;
    }
    *thresholds[k - 1] = static_cast<float>(cubes[k].RandomHp[1]);
  }
}
