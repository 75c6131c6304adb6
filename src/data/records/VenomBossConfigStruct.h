/*
 * Plain data for one Json/VenomBossConfig row; id 1 is index 0, so a removed row shifts the bosses
 * after it.
 */
#pragma once
// A virus boss; row id-1.
#include <string>
#include <vector>

#include "engine/json/Record.h"

struct VenomBossConfigStruct {
  int ID{};
  int BossType{};
  std::vector<int> BossBehavior;
  std::string BossPrefabName;
  std::string BossPicName;
  double BossHpRate{};
};
VELMORA_RECORD(VenomBossConfigStruct, ID, BossType, BossBehavior, BossPrefabName, BossPicName, BossHpRate)
