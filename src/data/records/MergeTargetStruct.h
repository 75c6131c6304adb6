/*
 * Plain data for one Json/MergeTarget row, found by position, so plane id 1 must stay the first
 * row.
 */
#pragma once
// One plane kind; row k-1 holds plane id k.
#include <string>

#include "engine/json/Record.h"

struct MergeTargetStruct {
  int ID{};
  std::string Name;
  int Level{};
  int MergeID{};
  std::string PrefabeName;
  // Kept as text, but UnitTextFaults does not look at it or at EarningOld.
  std::string Earning;
  std::string EarningOld;
  double EarningDistanceOld{};
  double EarningDistance{};
  double Atk{};
  double Speed{};
  // A unit number text such as "1.5K"; UnitTextFaults reports the row when it cannot be read, even
  // if it is empty only by omission.
  std::string GoldCost;
  double GoldDistance{};
  double DiamondCost{};
  double DiamondDistance{};
  int GoldMaxLevel{};
  int VideoMaxLevel{};
  int DiamondMaxLevel{};
  int AutoBagMinLevel{};
  int AirDropLevel{};
  int BattleMinLevel{};
  int UnLockPlace{};
  int UnLockBuyLevel{};
  std::string Desc;
};
VELMORA_RECORD(MergeTargetStruct, ID, Name, Level, MergeID, PrefabeName, Earning, EarningOld,
               EarningDistanceOld, EarningDistance, Atk, Speed, GoldCost, GoldDistance, DiamondCost,
               DiamondDistance, GoldMaxLevel, VideoMaxLevel, DiamondMaxLevel, AutoBagMinLevel, AirDropLevel,
               BattleMinLevel, UnLockPlace, UnLockBuyLevel, Desc)
