#pragma once
// One gift box kind; copied row by row into the board's gift data.
#include <string>

#include "engine/json/Record.h"

struct MergeGiftStruct {
  int ID{};
  double WaitTime{};
  std::string PrefabeName;
  int ChildID{};
};
VELMORA_RECORD(MergeGiftStruct, ID, WaitTime, PrefabeName, ChildID)
