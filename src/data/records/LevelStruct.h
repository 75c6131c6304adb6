/*
 * Plain data for one Json/Level row, with three level numbers and their rates, a boss and two item
 * groups. The position selects the level, not ID: levelID 0 is the first row.
 */
#pragma once
// One normal level; row = levelID (0-based).
#include <vector>

#include "engine/json/Record.h"

struct LevelStruct {
  int ID{};
  int Level1{};
  int Level2{};
  int Level3{};
  double Level1Rate{};
  double Level2Rate{};
  double Level3Rate{};
  int BossID{};
  double BossAndCubeHpRate{};
  double Item1Rate{};
  std::vector<int> Item1ID;
  std::vector<int> Item1Weight;
  double Item2Rate{};
  std::vector<int> Item2ID;
  std::vector<int> Item2Weight;
};
VELMORA_RECORD(LevelStruct, ID, Level1, Level2, Level3, Level1Rate, Level2Rate, Level3Rate, BossID,
               BossAndCubeHpRate, Item1Rate, Item1ID, Item1Weight, Item2Rate, Item2ID, Item2Weight)
