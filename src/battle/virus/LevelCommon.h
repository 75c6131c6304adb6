#pragma once
// The wave spawner: a level of three planned rounds. Each tick a small state machine releases the
// viruses of the current round in bursts of five attempts at fixed moments, waits between bursts,
// waits at the end of a round until the shown count has come down to the level's bound, announces
// the last round with a tip, and stops when the list is spent. It also builds the two children of a
// splitting virus and single viruses for the special kinds. Winning is the viruses' affair.
#include <array>
#include <vector>

#include "battle/virus/LevelBase.h"

class VenomCommon;

class LevelCommon : public LevelBase {
 public:
  enum class MadeMonsterType {
    Init = 0,
    Made = 1,
    WaitMade = 2,
    WaitNextRound = 3,
    EndRound = 4,
    MadePause = 5,
    MadeFinish = 6,
    GamePause = 7,
    GameResume = 8,
    GameOver = 9,
  };

  LevelCommon();

  // Plans the level from the record and starts the machine; a level that cannot be planned stays
  // empty and is never started.
  void SetLevelData(int curLevel, const VenomModuleLevelStruct& level) override;
  void SetTimer(float time) override { UpdateSpawn(time); }
  float GetCurProgress() override;
  void Divide(glm::vec3 pos, const BallVO& parent) override;
  BarrierBase* CreateOneBall(glm::vec3 pos, int id, float hitCount, int childFlag) override;
  // A virus back into play from `vo` without adding to the counts.
  BarrierBase* GiveBackBall(const BallVO& vo);
  void Pause() override;
  void Destroy() override;
  void Continue() override;

  // Starts the machine on a spawn list already built: the rounds' counts and the bound.
  void StartWith(std::vector<BallVO> list, std::vector<int> rounds, int showBound);

  virtual void UpdateSpawn(float time);
  // Stores the state and runs its entry step; a value outside the enum throws std::out_of_range
  // naming "type".
  virtual void SetCurBattleType(MadeMonsterType type);
  virtual void StartInit();
  virtual void MadeMonster(float time);
  virtual void WaitMadeNext(float time);
  virtual void BossTip(float time);
  virtual void WaitNextRound();
  virtual void EndRoundTips();
  virtual void NewInvading();
  // A pooled object of the kind's class (a common virus for a kind outside 0..11).
  virtual BarrierBase* GetVenomState(int kind);

  // The most viruses the stage can show at once (the sum of their shown values): the largest round
  // on top of what the bound leaves of the round before it.
  virtual int MostShownAtOnce() const;

  MadeMonsterType state() const { return _curMadeMonsterType; }
  int roundsIndex() const { return _roundsIndex; }
  bool started() const { return _started; }

  static constexpr std::array<float, 5> _testTime = {0.2f, 0.4f, 0.55f, 0.65f, 0.7f};
  static constexpr float _nextTime = 1.0f;
  static constexpr float bossTipTime = 1.5f;

 protected:
  // Calls f.template operator()<C>(path) with the class C and the template path of a kind (a
  // common virus for a kind outside 0..11).
  template <class F>
  BarrierBase* ForKind(int kind, F&& f);
  // Fills the pools of the kinds the spawn list holds for the most viruses the stage can show.
  void WarmPools();
  // At the start, whatever the stage's busiest moment would otherwise build while it runs: its
  // viruses, coins, pickups, hit effects and death sounds, and the room its records grow into.
  void WarmStage();

  MadeMonsterType _curMadeMonsterType = MadeMonsterType::Init;
  MadeMonsterType _recodLastTyp = MadeMonsterType::Init;
  float _curTime = 0;
  float _timeMax = 1.5f;
  int _listLength = 0;
  int _showBound = 0;
  std::vector<int> _rounds;
  int _roundsIndex = 0;
  int _madeId = 0;
  int _curLengh = 0;
  float screenH = 1;
  // Set once a spawn list was built; a level that could not be planned never runs its machine.
  bool _started = false;
};
