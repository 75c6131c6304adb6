/*
 * Plain data for one Json/BossConfig row; boss id 3 sits at index 2, so reordering rows changes
 * the bosses.
 */
#pragma once
// A cube boss; row id-1.
#include <string>
#include <vector>

#include "engine/json/Record.h"

struct BossConfigStruct {
  int ID{};
  std::vector<int> BossBehavior;
  std::string BossPrefabName;
  double BossHpRate{};
  std::string BossPicName;
};
VELMORA_RECORD(BossConfigStruct, ID, BossBehavior, BossPrefabName, BossHpRate, BossPicName)
