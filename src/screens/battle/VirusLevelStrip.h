#pragma once
// The virus level strip (previous, current and next level number, and the boss mark) for the level
// index and the levels won past the last row. Past the last row the numbers keep counting and the
// last row tells whether the level is a boss level.
#include <string>

struct VirusLevelStrip {
  bool preShown = false;
  std::string pre, cur, next;
  bool boss = false;

  // `rowType` is the Type of the level's row: 1 or more marks a boss level.
  static VirusLevelStrip For(int venomLevelID, int maxVenomLevel, int rowType);
  // The Type of row `venomLevelID` of the virus level table, read from the last row past its end
  // (0 when the table is empty).
  static int RowType(int venomLevelID);
};
