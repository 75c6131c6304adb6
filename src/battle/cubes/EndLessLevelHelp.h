#pragma once
// The spawner of the endless run.
//
// (Seam: spawns nothing yet.)
#include "battle/cubes/ILevelHelp.h"

class EndLessLevelHelp : public ILevelHelp {
 public:
  std::string Name() const override { return "EndLessLevelHelp"; }
  // Shows the best-distance marker at the end of a run. (Seam: there is no marker yet.)
  void ShowBestDistanceEffect() {}
};
