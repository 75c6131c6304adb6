#pragma once
// A sub-level: the ids of its cube-wall modules; row id-1.
#include <vector>

#include "engine/json/Record.h"

struct SubLevelStruct {
  int ID{};
  std::vector<int> Levels;
};
VELMORA_RECORD(SubLevelStruct, ID, Levels)
