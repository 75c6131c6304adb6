#pragma once
// The spawner of the gold level: a timed coin run.
//
// (Seam: spawns nothing and keeps no clock yet; AddLevelTime is where the time pickup adds to it.)
#include "battle/cubes/ILevelHelp.h"

class GoldLevelHelp : public ILevelHelp {
 public:
  std::string Name() const override { return "GoldLevelHelp"; }
  // Adds `seconds` to the run's clock.
  void AddLevelTime(float seconds) {}
};
