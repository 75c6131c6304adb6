/*
 * Plain data for one Json/EndlessLevel row, with two item groups that each have a rate, ids and
 * weights. Inserting a row shifts the later stages.
 */
#pragma once
// One endless-run stage; row = stage (0-based).
#include <vector>

#include "engine/json/Record.h"

struct EndlessLevelStruct {
  int ID{};
  std::vector<int> RandomLevel;
  double HpRate{};
  double ItemRate1{};
  std::vector<int> ItemIDs1;
  std::vector<int> ItemWeight1;
  double ItemRate2{};
  std::vector<int> ItemIDs2;
  std::vector<int> ItemWeight2;
};
VELMORA_RECORD(EndlessLevelStruct, ID, RandomLevel, HpRate, ItemRate1, ItemIDs1, ItemWeight1, ItemRate2,
               ItemIDs2, ItemWeight2)
