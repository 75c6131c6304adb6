/*
 * Plain data for one Json/WeaponLevel row, which holds the values of all five weapons side by
 * side, so adding a level means filling in each weapon's fields.
 */
#pragma once
// One upgrade level of every side weapon; row = level (0-based), suffix _1.._5 = weapon 0..4.
#include <string>

#include "engine/json/Record.h"

struct WeaponLevelStruct {
  double FireScale_1{};
  // Costs and powers are unit number texts. A new one also needs an entry in WeaponLevelUnitTexts,
  // or UnitTextFaults passes over it.
  std::string FireScaleCost_1;
  std::string FirePower_1;
  std::string FirePowerCost_1;
  double FireDistance_2{};
  std::string FireDistanceCost_2;
  std::string FirePower_2;
  std::string FirePowerCost_2;
  double FireWide_3{};
  std::string FireWideCost_3;
  std::string FirePower_3;
  std::string FirePowerCost_3;
  double FireScale_4{};
  std::string FireScaleCost_4;
  std::string FirePower_4;
  std::string FirePowerCost_4;
  double FireScale_5{};
  // Weapon 4 has two scales but a single scale cost.
  double FireNetScale_5{};
  std::string FireScaleCost_5;
  std::string FirePower_5;
  std::string FirePowerCost_5;
};
VELMORA_RECORD(WeaponLevelStruct, FireScale_1, FireScaleCost_1, FirePower_1, FirePowerCost_1, FireDistance_2,
               FireDistanceCost_2, FirePower_2, FirePowerCost_2, FireWide_3, FireWideCost_3, FirePower_3,
               FirePowerCost_3, FireScale_4, FireScaleCost_4, FirePower_4, FirePowerCost_4, FireScale_5,
               FireNetScale_5, FireScaleCost_5, FirePower_5, FirePowerCost_5)
