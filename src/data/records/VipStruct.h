#pragma once
// One VIP level; found by level.
#include "engine/json/Record.h"

struct VipStruct {
  int ID{};
  int level{};
  int video{};
  int earing{};
  int offline{};
  int diamond{};
  int place{};
};
VELMORA_RECORD(VipStruct, ID, level, video, earing, offline, diamond, place)
