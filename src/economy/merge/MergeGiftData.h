#pragma once
// The board's copy of one gift-box row; gift id k is row k.
#include <string>
#include <vector>

struct MergeGiftStruct;

struct MergeGiftData {
  int id = 0;
  double waitTime = 0;  // seconds before the box opens by itself
  int childID = 0;
  std::string prefabeName;  // the box's object template

  static std::vector<MergeGiftData> FromTable(const std::vector<MergeGiftStruct>& rows);
};
