#pragma once
// One cube kind; a module cell holding k selects row k-1.
#include <string>
#include <vector>

#include "engine/json/Record.h"

struct CubeStruct {
  int ID{};
  std::string PicName;
  std::string PrefabeName;
  int HpType{};
  std::vector<double> RandomHp;
};
VELMORA_RECORD(CubeStruct, ID, PicName, PrefabeName, HpType, RandomHp)
