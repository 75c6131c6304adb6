/*
 * Plain data for one Json/VenomModuleLevel row. It has no ID field: the position alone names the
 * level, so venomLevelID 0 is the first row.
 */
#pragma once
// One virus level; row = venomLevelID (0-based).
#include <string>
#include <vector>

#include "engine/json/Record.h"

struct VenomModuleLevelStruct {
  int Type{};
  std::vector<int> CombineIDs;
  std::vector<double> InitPos;
  int BgID{};
  int ShowBound{};
  std::string RedVaule;
  int ItemsDropNum1{};
  int ItemsDropNum2{};
  int ItemsDropNum3{};
  std::vector<int> ItemsDropWeight;
};
VELMORA_RECORD(VenomModuleLevelStruct, Type, CombineIDs, InitPos, BgID, ShowBound, RedVaule, ItemsDropNum1,
               ItemsDropNum2, ItemsDropNum3, ItemsDropWeight)
