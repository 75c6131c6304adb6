#pragma once
// The virus battle's spawner. (Seam: the rounds and viruses arrive with the virus battle.)
#include "battle/cubes/LevelHelp.h"

class BallLevelHelp : public LevelHelp {
 public:
  std::string Name() const override { return "BallLevelHelp"; }
};
