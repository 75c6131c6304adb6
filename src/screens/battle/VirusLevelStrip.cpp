/*
 * Turns a level index and its row's type into display numbers and a boss flag, keeping no state.
 */
#include "screens/battle/VirusLevelStrip.h"

#include <algorithm>

#include "data/GameGlobalData.h"

// Index 9 with 2 further wins gives n = 11: previous 11, current 12, next 13; boss rows leave
// current empty.
VirusLevelStrip VirusLevelStrip::For(int venomLevelID, int maxVenomLevel, int rowType) {
  VirusLevelStrip s;
  int n = venomLevelID + maxVenomLevel;
  s.preShown = n != 0;
  s.pre = std::to_string(n);
  s.cur = rowType >= 1 ? "" : std::to_string(n + 1);
  s.next = std::to_string(n + 2);
  s.boss = rowType > 0;
  return s;
}

int VirusLevelStrip::RowType(int venomLevelID) {
  const auto& rows = GameGlobalData::venomModuleLevelConifg();
  if (rows.empty()) return 0;
  int last = static_cast<int>(rows.size()) - 1;
  return rows[std::clamp(venomLevelID, 0, last)].Type;
}
