#pragma once
// One numbered text in the four shipped languages; text k is row k-1.
#include <string>

#include "engine/json/Record.h"

struct LanguageStruct {
  int ID{};
  std::string En;
  std::string Cn;
  std::string TC;
  std::string Korean;
};
VELMORA_RECORD(LanguageStruct, ID, En, Cn, TC, Korean)
