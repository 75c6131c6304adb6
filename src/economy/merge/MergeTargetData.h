#pragma once
// The board's own copy of one plane row, built at start-up for every row in table order, so that the
// record of plane id n is element n-1. The board never changes it.
#include <string>
#include <vector>

struct MergeTargetStruct;

struct MergeTargetData {
  int id = 0;
  int mergeID = 0;  // what two such planes merge into; negative for the highest plane
  std::string prefabeName;
  std::string earning;   // gold per second, a decimal number text
  std::string goldCost;  // base gold price, a unit number text ("1.5K")
  float diamondCost = 0;
  int autoBagMinLevel = 0;
  int battleMinLevel = 0;
  float earningDistance = 0;  // seconds between two payouts

  // Gold per second; 0 for a text that is not a decimal number.
  double EarningValue() const;

  static MergeTargetData From(const MergeTargetStruct& row);
  // One record per row, in table order; an earning text that is not a number is logged with its row.
  static std::vector<MergeTargetData> FromTable(const std::vector<MergeTargetStruct>& rows);
};
