/*
 * Holds one row of rates as plain doubles that start at zero. The record macro below repeats the
 * field names, so a field added or renamed here has to be changed there too.
 */
#pragma once
// Weapon parameter rates; loaded and kept, read by nothing.
#include "engine/json/Record.h"

struct WeaponParamRateStruct {
  double Count{};
  double Power{};
  double FireScale_1{};
  double FirePower_1{};
  double FireDistance_2{};
  double FirePower_2{};
  double FireWide_3{};
  double FirePower_3{};
  double FireScale_4{};
  double FirePower_4{};
  double FireScale_5{};
  double FireNetScale_5{};
  double FirePower_5{};
};
VELMORA_RECORD(WeaponParamRateStruct, Count, Power, FireScale_1, FirePower_1, FireDistance_2, FirePower_2,
               FireWide_3, FirePower_3, FireScale_4, FirePower_4, FireScale_5, FireNetScale_5, FirePower_5)
