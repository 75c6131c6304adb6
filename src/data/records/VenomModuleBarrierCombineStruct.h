/*
 * Plain data for one Json/VenomModuleBarrierCombine row, with lists that start empty and numbers
 * that start at 0.
 */
#pragma once
// A virus wave group, addressed by the ids a virus level lists.
#include <string>
#include <vector>

#include "engine/json/Record.h"

struct VenomModuleBarrierCombineStruct {
  std::vector<int> BallID;
  std::vector<int> Rounds;
  std::vector<std::string> HitCont;
  std::vector<int> Dir;
  int CoinNum{};
  std::vector<int> VenomIDs;
  std::vector<int> VenomWeights;
  std::vector<int> VenomIDsOld;
  std::vector<int> VenomWeightsOld;
  // A text, while TotalHpNew is a number; the unit number check in table_rules does not cover this
  // field.
  std::string TotalHp;
  double TotalHpNew{};
  int BossID{};
  double BossHPMul{};
  double HPRate1{};
  std::vector<double> RoundRate;
};
VELMORA_RECORD(VenomModuleBarrierCombineStruct, BallID, Rounds, HitCont, Dir, CoinNum, VenomIDs, VenomWeights,
               VenomIDsOld, VenomWeightsOld, TotalHp, TotalHpNew, BossID, BossHPMul, HPRate1, RoundRate)
