#pragma once
// Battle values that the battle start, the player's plane and the result path share.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>

class TestData {
 public:
  // While true the plane follows the finger vertically too, inside its band.
  static inline bool isTestMode = true;
  // Screen position of the tap that started the battle; the plane takes it as its previous touch.
  static inline glm::vec2 clickStartPos{0.0f, 0.0f};
  // Raised before each battle; battle music is gamingBgms[gamingBgmIndex % 3].
  static inline int gamingBgmIndex = 0;
  static constexpr std::array<const char*, 3> gamingBgms = {"Sound/bgm1", "Sound/bgm3", "Sound/bgm5"};
  // Whole seconds since 1970 at which the running battle started, 0 otherwise.
  static inline std::int64_t battleTime = 0;

  static void ResetForTests() {
    isTestMode = true;
    clickStartPos = {0.0f, 0.0f};
    gamingBgmIndex = 0;
    battleTime = 0;
  }
};
