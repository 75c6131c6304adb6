#pragma once
// The board's copy of one gift-table row.
#include <string>

struct MergeGiftData {
  int id = 0;
  float waitTime = 0;
  int childID = 0;
  std::string prefabeName;
};
