#pragma once
// One daily task kind; row = task type - 1.
#include <string>

#include "engine/json/Record.h"

struct DailyTaskStruct {
  int ID{};
  std::string Name;
  int Count{};
  std::string ValueNum;
};
VELMORA_RECORD(DailyTaskStruct, ID, Name, Count, ValueNum)
