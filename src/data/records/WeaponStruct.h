/*
 * Describes one weapon as plain data with no behaviour; both lists start empty, so check their
 * size before indexing them.
 */
#pragma once
// A side weapon; row = weapon id 0..4.
#include <string>
#include <vector>

#include "engine/json/Record.h"

struct WeaponStruct {
  std::string ID;
  std::vector<int> TitleName;
  std::string ImageName;
  int UnLockLevel{};
  double FireDistance{};
  int FireDistanceOffset{};
  double BulletSpeed{};
  std::vector<int> LevelMax;
};
VELMORA_RECORD(WeaponStruct, ID, TitleName, ImageName, UnLockLevel, FireDistance, FireDistanceOffset,
               BulletSpeed, LevelMax)
