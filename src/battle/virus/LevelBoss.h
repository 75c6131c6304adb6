#pragma once
// The boss stage: a boss group's two empty rounds pass at once, so the stage opens with the
// last-round tip; when the tip ends the group's boss enters together with the viruses of the third
// round. Those come in batches: once viruses worth 25 of the shown count are out it waits until the
// shown count is down to 15, and once the boss is dead it releases nothing more. The level is won
// when the boss is dead and every shown virus is gone.
//
// The batch pause and the battle pause remember their states apart, so a battle paused during a
// batch pause comes back to it, and the batch still resumes when the shown count has come down.
#include <optional>

#include "battle/virus/LevelCommon.h"
#include "battle/virus/VenomBoss.h"
#include "engine/scene/Handle.h"

class LevelBoss : public LevelCommon {
 public:
  void SetLevelData(int curLevel, const VenomModuleLevelStruct& level) override;
  // Starts the stage on a spawn list already built, with the boss's hit points and record id.
  void StartBossWith(std::vector<BallVO> list, std::vector<int> rounds, int showBound, float bossHp,
                     int bossTypeID);
  void StartInit() override;
  void UpdateSpawn(float time) override;
  void MadeMonster(float time) override;
  void BossTip(float time) override;
  void NewInvading() override;
  void AllChangeColor(bool isSkill) override;
  // Takes the boss of the record from the pools and starts it; a boss type outside 1..5 logs and
  // brings no boss (and counts none), so the level stays winnable.
  void CreateBoss();
  int MostShownAtOnce() const override;
  // Adds to the batch as a release does.
  void SetCurValue(int value);

  VenomBoss* boss() const { return _boss.get(); }
  float bossHp() const { return _bossHp; }
  int bossTypeID() const { return _bossTypeID; }
  int curValue() const { return _curValue; }
  bool isValueStop() const { return _isValueStop; }

 private:
  void PauseBatch();
  // The kind of the record's boss; none (logged when `report`) when the record names no boss kind.
  std::optional<boss::Kind> BossKind(bool report) const;
  // Calls f.template operator()<C>(path) with the class and template of a boss kind.
  template <class F>
  VenomBoss* ForBoss(boss::Kind kind, F&& f);
  // The boss made ready in its pool at the stage's start.
  void WarmBoss();

  float _bossHp = 0;
  int _bossTypeID = 0;
  int _curValue = 0;
  bool _isValueStop = false;
  // The state a batch pause returns to (the battle pause keeps its own).
  MadeMonsterType _batchLastTyp = MadeMonsterType::Made;
  bool _batchPausedNow = false;
  engine::Handle<VenomBoss> _boss;
};
