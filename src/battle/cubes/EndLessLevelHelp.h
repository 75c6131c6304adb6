#pragma once
// The spawner of the endless run, scored by the distance flown. The modules fall as in a normal
// level without progress cubes: first one sub-level for each row of the endless table but the last
// (each row with its own HP rate and drop table), then sub-levels drawn from the last row for ever,
// with a 1 s pause after each. The scrolled distance turns into distance steps of 2.14 units, each
// adding unlockID / 10 + 1 to the distance and 0.05 to the falling speed (3 at the start, 7.5 at
// most, left alone during a super rush). Once more than ten sub-levels have passed since the last
// boss, a boss comes; while it is on its way or fighting nothing falls and the distance stands.
#include <memory>
#include <vector>

#include "battle/cubes/ILevelHelp.h"
#include "data/LevelModConfig.h"

class BossLevelHelp;
class CubeObject;
struct EndlessLevelStruct;

class EndLessLevelHelp : public ILevelHelp {
 public:
  // Finished sub-levels the boss counter must pass.
  static constexpr int BOSS_PROGRESS = 10;
  // Scrolled units per distance step.
  static constexpr float MOVE_DISTANCE = 2.14f;

  EndLessLevelHelp();
  ~EndLessLevelHelp() override;

  std::string Name() const override { return "EndLessLevelHelp"; }
  void OnInit() override;
  void OnUpdate(float time) override;
  // Each goes on to the run's own boss timers and fight. Leaving the run releases them too, so a
  // boss that was still on its way never turns up in a later battle.
  void ResleaseLevel() override;
  void OnPause() override;
  void OnResume() override;
  void OnStop() override;
  // The modules of every sub-level the endless table's rows can draw.
  void CubeNeeds(std::vector<CubeNeed>& needs) override;

  // Shows the new-record marker when the run's distance beats the stored best; call it before the
  // best is raised.
  void ShowBestDistanceEffect();

  // The endless row in use, the sub-level being played and the run's phase.
  int jsonIndex() const { return _jsonIndex; }
  int subLevelID() const { return _subLevelID; }
  bool isFinishOne() const { return _isFinishOne; }
  bool isBoss() const { return _isBoss; }
  int bossProgress() const { return _bossProgress; }
  // Scrolled units not yet turned into a step, and what each step adds to the distance.
  float distance() const { return _distance; }
  float distanceOffset() const { return _distanceOffset; }
  float duration() const { return _duration; }
  float curTime() const { return _curTime; }
  bool reverse() const { return _reverse; }
  int modulesSpawned() const { return _modules; }

  // The distance step of one frame: adds the scrolled `speed x time` to `distance` and, once it
  // reaches a step, takes one step off (at most one a frame; the rest carries over). True when a
  // step was taken.
  static bool StepDistance(float& distance, float speed, float time);
  // The speed offset after one step: 0.05 more, never past 4.5; unchanged during a super rush.
  static float NextSpeedOffset(float offset, bool super);

 private:
  void UpdateDistance(float time);
  void SetGamingSpeed();
  void GamingWithOne();
  void GamingWithNext();
  // Draws the sub-level of the row in use when one is due, then plays its next module; false once
  // its list is used up.
  bool GamingModules();
  void Gaming(int modID, float subRate);
  // The row in use, held at the table's last row (with a warning) should the index run past it.
  int RowIndex() const;
  const EndlessLevelStruct* CurRow() const;
  float SubRate() const;

  float _duration = 0;
  float _curTime = 0;
  int _subPreLevelProgress = -1;
  bool _isNextProgress = false;
  bool _isFinishOne = false;
  bool _isBoss = false;
  int _subLevelID = 0;
  int _bossProgress = 0;
  int _jsonIndex = 0;
  std::unique_ptr<BossLevelHelp> _bossLevelHelp;
  std::vector<CubeObject*> _cube;
  std::vector<LevelModConfig::Row> _mirror;
  float _distance = 0;
  float _distanceOffset = 0;
  bool _reverse = false;
  int _modules = 0;
};
