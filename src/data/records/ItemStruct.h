#pragma once
// One battle item; row id-1.
#include <string>

#include "engine/json/Record.h"

struct ItemStruct {
  int ID{};
  std::string PrefabName;
  double Time{};
};
VELMORA_RECORD(ItemStruct, ID, PrefabName, Time)
