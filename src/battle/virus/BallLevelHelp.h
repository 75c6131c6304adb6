#pragma once
// The virus battle's spawner. (Seam: the rounds and viruses arrive with the virus battle.)
#include "battle/cubes/ILevelHelp.h"

class BallLevelHelp : public ILevelHelp {
 public:
  std::string Name() const override { return "BallLevelHelp"; }
};
