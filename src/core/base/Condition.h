/*
 * Keeps fixed numbers as compile-time constants in a class that is used without an instance. The
 * exception is planeInitPos, which can be written at run time; being inline, it is one object
 * shared by all files that include this header, so a write in one is seen in the others.
 */
#pragma once
// Shared game constants of the board and the battles.
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class Condition {
 public:
  static constexpr int UNLOCK_FREE_BAG = 6;
  static constexpr int SUPER_ITEM_SPEED = 30;
  static constexpr float MAGNET_VELOCITY = 800.0f;
  // Valid indexes are 0 to 2, and operator[] does not check them, so a caller has to bring its
  // index into that range first.
  static constexpr std::array<float, 3> CUBE_MOVE_SPEEDS = {3.0f, 4.0f, 5.0f};
  static constexpr glm::vec2 GAME_ITEM_HIDE_POS{5000.0f, 5000.0f};
  // Set by start-up.
  static inline glm::vec3 planeInitPos{0.0f, 0.0f, 0.0f};
  static constexpr float cubePosXOffset = 0.075f;
  static constexpr glm::vec4 COLOR_WHITE_ALPHA_05{1.0f, 1.0f, 1.0f, 0.5f};
  static constexpr int SCENE_DEFAULT_MERGE_ID = 1;
  static constexpr int SCENE_DEFAULT_BATTLE_ID = 4;
  static constexpr int GOLD_LEVEL_FREE_COUNT = 2;
  static constexpr int GOLD_LEVEL_REFRESH_TIME = 21600;
  static constexpr float CUBE_MOVE_SPEED_GOLD_LEVEL = 5.0f;
  static constexpr int GOLD_LEVEL_TIME = 60;
  static constexpr int GOLD_LEVEL_LOCK = 20;
  static constexpr float CUBE_MOVE_SPEEDS_WITH_ENDLESS = 0.05f;
  static constexpr float CUBE_MOVE_SPEEDS_MAX_WITH_ENDLESS = 4.5f;
  static constexpr float ENDLESS_LEVEL_CUBE_MOVE = 3.0f;
  static constexpr int ENDLESS_LEVEL_FREE_COUNT = 2;
  static constexpr int ENDLESS_LEVEL_LOCK = 30;
  static constexpr float ENDLESS_MIN_DISTANCE = 100.0f;
  static constexpr int LUCK_DRAW_FREE_COUNT = 3;
  static constexpr int LUCK_DRAW_TIME = 300;
  static constexpr float LEVEL_FAIL_PROGRESS = 0.6f;
};
