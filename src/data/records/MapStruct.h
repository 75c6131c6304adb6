#pragma once
// One virus map entry; row = map number 0..10.
#include <vector>

#include "engine/json/Record.h"

struct MapStruct {
  int Type{};
  std::vector<int> KillCount;
  std::vector<int> DiamondCount;
};
VELMORA_RECORD(MapStruct, Type, KillCount, DiamondCount)
