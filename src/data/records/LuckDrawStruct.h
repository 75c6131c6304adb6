#pragma once
// One luck-wheel slot; drawn by weight over all rows.
#include <string>

#include "engine/json/Record.h"

struct LuckDrawStruct {
  int ID{};
  std::string Name;
  int Weight{};
  int TypeId{};
  double ValueNum{};
  std::string PicName;
};
VELMORA_RECORD(LuckDrawStruct, ID, Name, Weight, TypeId, ValueNum, PicName)
