#pragma once
// The spawner of a level that ends with a boss cube; the endless run keeps one of its own (not
// installed in CubeManager) for its bosses.
//
// (Seam: the boss is not built yet. BossLogic starts nothing and the boss never dies, so a run
// that asks for a boss waits for it.)
#include "battle/cubes/ILevelHelp.h"

class BossLevelHelp : public LevelRowHelp {
 public:
  using LevelRowHelp::LevelRowHelp;
  std::string Name() const override { return "BossLevelHelp"; }
  // Starts the warning and the boss timers afresh (the endless run calls it for each boss).
  void BossLogic() {}
  // The boss of the current fight has died.
  bool isBossDie() const { return _isBossDie; }

 private:
  bool _isBossDie = false;
};
