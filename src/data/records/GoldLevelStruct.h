/*
 * Plain data for Json/GoldLevel, with two level lists that each have a rate, and one item group.
 * Rows after the first have no effect.
 */
#pragma once
// The gold level; only row 0 is read.
#include <vector>

#include "engine/json/Record.h"

struct GoldLevelStruct {
  int ID{};
  std::vector<int> RandomLevel1;
  double Level1Rate{};
  std::vector<int> RandomLevel2;
  double Level2Rate{};
  std::vector<int> RandomGold;
  double ItemRate{};
  std::vector<int> ItemID;
  std::vector<int> ItemWeight;
};
VELMORA_RECORD(GoldLevelStruct, ID, RandomLevel1, Level1Rate, RandomLevel2, Level2Rate, RandomGold, ItemRate,
               ItemID, ItemWeight)
