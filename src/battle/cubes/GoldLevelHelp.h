#pragma once
// The spawner of the gold level: a 60-second coin run. The modules fall as in a normal level, but
// every numbered cell (ids 1 to 6) is the gold cube, no progress cubes ride along and a row's HP
// budget is n x rate x 0.6. The first sub-level is drawn from the gold row's first range, each later
// one from its second, with a 1 s pause between them. The clock counts in the update, so it stops
// exactly while the battle is paused; each whole second it tells the display the seconds left, ticks
// for the last ten, and at 0 the run is won (from then on the plane cannot be hurt).
#include <vector>

#include "battle/cubes/ILevelHelp.h"
#include "data/LevelModConfig.h"

class CubeObject;
struct GoldLevelStruct;

class GoldLevelHelp : public ILevelHelp {
 public:
  static constexpr const char* kGoldCube = "Cube/cube_common_6";
  static constexpr float kBudgetShare = 0.6f;

  std::string Name() const override { return "GoldLevelHelp"; }
  void OnInit() override;
  void OnUpdate(float time) override;
  // The clock lives in the update: a paused manager stops it, so these have nothing to do.
  void ResleaseLevel() override {}
  void OnPause() override {}
  void OnResume() override {}
  void OnStop() override {}
  // The modules of every sub-level either range can draw, numbered cells as gold cubes.
  void CubeNeeds(std::vector<CubeNeed>& needs) override;

  // Adds `seconds` (whole seconds) to the run's clock; nothing once the run is won.
  void AddLevelTime(float seconds);

  // The clock ticks for the last ten seconds, not at 0.
  static bool TicksAt(int secondsLeft) { return secondsLeft >= 1 && secondsLeft <= 10; }

  // Whole seconds left on the clock.
  int levelTime() const { return _levelTime; }
  bool isFinish() const { return _levelTime < 1; }
  // The sub-level being played: its row id and its place in the run (0 the first).
  int subLevelID() const { return _subLevelID; }
  int subLevelIndex() const { return _subLevelIndex; }
  bool isFinishOne() const { return _isFinishOne; }
  float duration() const { return _duration; }
  float curTime() const { return _curTime; }
  bool reverse() const { return _reverse; }
  int modulesSpawned() const { return _modules; }

 private:
  void GamingWithOne();
  void GamingWithNext();
  // Plays the modules of `_subLevelID` at the rate of sub-level `rateIndex` (0 first, 1 later); false
  // once the list is used up.
  bool GamingModules(int rateIndex);
  void Gaming(int modID, float subRate);
  void GamingFinish();
  // The first gold row, or null (with an error) when the table is empty.
  static const GoldLevelStruct* Row();

  float _duration = 0;
  float _curTime = 0;
  float _curLevelTime = 0;
  int _subPreLevelProgress = -1;
  bool _isNextProgress = false;
  bool _isFinishOne = false;
  int _subLevelID = 0;
  int _subLevelIndex = 0;
  int _levelTime = 0;
  bool _reverse = false;
  int _modules = 0;
  std::vector<CubeObject*> _cube;
  std::vector<LevelModConfig::Row> _mirror;
};
