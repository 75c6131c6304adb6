#pragma once
// The board's own copy of one plane-table row; start-up builds one per row, in table order.
#include <string>

struct MergeTargetData {
  int id = 0;
  int mergeID = 0;
  std::string prefabeName;
  std::string earning;
  std::string goldCost;
  float diamondCost = 0;
  int autoBagMinLevel = 0;
  int battleMinLevel = 0;
  float earningDistance = 0;
};
