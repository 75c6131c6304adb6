#pragma once
// The spawner of a battle: one kind per battle kind, installed in CubeManager before the battle
// starts and ticked by it. The normal level's spawners are in CommonLevelHelp.h, the boss, gold and
// endless ones in their own headers.
#include <optional>
#include <string>

#include "data/records/LevelStruct.h"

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
