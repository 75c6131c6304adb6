#pragma once
// The spawner of a battle: one kind per battle kind, installed in CubeManager before the battle
// starts and ticked by it. The normal level's spawners are in CommonLevelHelp.h, the boss, gold and
// endless ones in their own headers.
#include <optional>
#include <string>
#include <vector>

#include "data/records/LevelStruct.h"

// A cube template a battle uses, from the modules it can spawn: the most of its cubes in one module,
// and in the last k rows of a module stream (k = 1 to kTailRows, entry k - 1), a module shorter than
// k rows followed by the most of the rest from another. In play at once are at most the newest module
// and the rows on screen below it.
struct CubeNeed {
  static constexpr int kTailRows = 24;
  std::string path;
  int mostInModule = 0;
  std::vector<int> mostInTail = std::vector<int>(kTailRows, 0);
};

class ILevelHelp {
 public:
  virtual ~ILevelHelp() = default;
  // The battle starts.
  virtual void OnInit() {}
  // One frame of `time` seconds of game time.
  virtual void OnUpdate(float time) {}
  // The battle is torn down: every pending timer of the spawner goes with it.
  virtual void ResleaseLevel() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  // The battle's cubes were all destroyed by a stop (boss death, end of the virus battle).
  virtual void OnStop() {}
  // The cube templates the battle can spawn from, so their pools are filled before it runs; called
  // after OnInit. None by default (the cubes are then made as they come).
  virtual void CubeNeeds(std::vector<CubeNeed>& needs) {}
  // The kind's name, as the runner's dump shows it.
  virtual std::string Name() const = 0;
};

// The spawners of a normal level keep the level row they play.
class LevelRowHelp : public ILevelHelp {
 public:
  LevelRowHelp() = default;
  explicit LevelRowHelp(const LevelStruct& row) : level(row) {}
  std::optional<LevelStruct> level;
};
