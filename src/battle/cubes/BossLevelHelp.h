#pragma once
// The spawner of a level that ends with a boss cube: the three sub-levels fall as in a normal level;
// once they are done a warning shows 3 s later and the boss comes 5 s after the last module. The
// boss's death stops the battle's cubes (OnStop), after which the end cube falls as usual.
//
// The two boss timers run on the timer service in game time; they pause and resume with the battle
// and go with it when it is torn down, so a battle left early never brings a boss later. The endless
// run keeps one of these of its own (not installed in CubeManager) and calls BossLogic per boss.
#include <string>

#include "battle/cubes/CommonLevelHelp.h"
#include "engine/scene/Handle.h"
#include "engine/time/TimerService.h"

class BossCube;

class BossLevelHelp : public CommonLevelHelp {
 public:
  static constexpr float kBossTipTime = 3.0f;
  static constexpr float kBossTime = 5.0f;

  ~BossLevelHelp() override;
  std::string Name() const override { return "BossLevelHelp"; }

  // Starts the warning and the boss timers afresh (the endless run calls it for each boss).
  void BossLogic();
  // The boss of the current fight has died.
  bool isBossDie() const { return _isBossDie; }

  void GameFinish() override;
  void ResleaseLevel() override;
  void OnPause() override;
  void OnResume() override;
  // The boss has died and every cube with it.
  void OnStop() override;

  // The boss on the field, or null.
  BossCube* bossCube() const;
  bool tipPending() const;
  bool bossPending() const;

 private:
  void StartTimers();
  void CancelTimers();
  void ShowBossTips();
  void CreateBoss();

  bool _isBossDie = false;
  engine::TimerHandle _bossTimer;
  engine::TimerHandle _bossTipTimer;
  engine::Handle<BossCube> _bossCube;
};

// The boss level past the end of the level table: modules, strip and boss come from the row the
// max-level spawner plays.
class MaxBossLevelHelp : public BossLevelHelp {
 public:
  std::string Name() const override { return "MaxBossLevelHelp"; }
  void OnInit() override;
  const LevelStruct& GetLevelStruct() override;
  int tempLevel() const { return _tempLevel; }

 private:
  int _tempLevel = 0;
};
