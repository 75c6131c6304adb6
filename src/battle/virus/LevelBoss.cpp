/*
 * Adds a boss and a batch limit to the spawn machine of LevelCommon by overriding its steps and
 * calling the base from each. A release in NewInvading adds to the batch, a full batch puts the
 * machine in MadePause, and UpdateSpawn takes it out again by the shared counts in GameGlobalData.
 * The boss comes from a pool filled at the stage's start and enters when the last-round tip ends.
 */
#include "battle/virus/LevelBoss.h"

#include <algorithm>

#include "battle/virus/BossRules.h"
#include "battle/virus/LevelStartPlanner.h"
#include "battle/virus/VenomBoss.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"

using G = GameGlobalData;

void LevelBoss::SetLevelData(int curLevel, const VenomModuleLevelStruct& level) {
  LevelStartPlanner planner(screenH);
  LevelStartPlan plan = planner.Plan(curLevel, level);
  if (!plan.ok) return;  // the planner has said why; the stage is not started
  StartBossWith(std::move(plan.dataList), std::move(plan.rounds), plan.showBound,
                static_cast<float>(plan.group.BossHPMul) * plan.dps, plan.group.BossID);
}

void LevelBoss::StartBossWith(std::vector<BallVO> list, std::vector<int> rounds, int showBound, float bossHp,
                              int bossTypeID) {
  _bossHp = bossHp;
  _bossTypeID = bossTypeID;
  _boss = {};
  // Until its boss comes the stage has no dead boss, whatever an earlier stage left.
  G::BossIsDie = false;
  // The boss fields are set before this call because it runs the machine's Init step, and with
  // BossIsDie still true the first MadeMonster would finish the stage.
  StartWith(std::move(list), std::move(rounds), showBound);
  WarmBoss();
}

// Reached from StartWith through the Init state. The batch is emptied before the base step moves
// the machine on to Made.
void LevelBoss::StartInit() {
  _curValue = 0;
  _isValueStop = false;
  _batchLastTyp = MadeMonsterType::Made;
  LevelCommon::StartInit();
}

void LevelBoss::UpdateSpawn(float time) {
  // Tested before the base runs, so a released batch goes on in the same tick. During a battle
  // pause the state is GamePause, so this is skipped and _isValueStop waits unchanged.
  if (_started && _curMadeMonsterType == MadeMonsterType::MadePause && _isValueStop) {
    switch (boss::BatchRule(G::ShowValue, G::BossIsDie)) {
      case boss::BatchResume::Wait:
        break;
      case boss::BatchResume::Finish:
        _isValueStop = false;
        SetCurBattleType(MadeMonsterType::MadeFinish);
        break;
      case boss::BatchResume::Release:
        _isValueStop = false;
        SetCurBattleType(_batchLastTyp);
        break;
    }
  }
  LevelCommon::UpdateSpawn(time);
}

void LevelBoss::MadeMonster(float time) {
  if (G::BossIsDie) {
    SetCurBattleType(MadeMonsterType::MadeFinish);
    return;
  }
  // Valid for this one call: it tells whether the base's attempt below paused the batch, even if
  // the base has since overwritten the state.
  _batchPausedNow = false;
  LevelCommon::MadeMonster(time);
  // A batch filled by the last attempt of a burst still pauses; it resumes into the wait that
  // follows the burst.
  if (_batchPausedNow && _curMadeMonsterType == MadeMonsterType::WaitMade) {
    _batchLastTyp = MadeMonsterType::WaitMade;
    _curMadeMonsterType = MadeMonsterType::MadePause;
  }
}

void LevelBoss::BossTip(float time) {
  LevelCommon::BossTip(time);
  // The base leaves EndRound only when the tip's time is up, so the boss is made once, on that
  // tick. The viruses follow from the next tick, as UpdateSpawn tests Made before EndRound.
  if (_curMadeMonsterType != MadeMonsterType::EndRound) CreateBoss();
}

void LevelBoss::NewInvading() {
  int before = _levelProgress;
  LevelCommon::NewInvading();
  // Progress moves only when a record is used up. An attempt that met the end of the round or list
  // leaves it as it was and adds nothing to the batch.
  if (_levelProgress == before) return;
  SetCurValue(_dataList[static_cast<std::size_t>(before)].ShowValue);
}

void LevelBoss::SetCurValue(int value) {
  if (boss::AddToBatch(_curValue, value)) PauseBatch();
}

// Writes the state directly. MadeMonster is not called while paused, so _curTime and _madeId stand
// still and a burst broken in the middle goes on where it stopped.
void LevelBoss::PauseBatch() {
  _isValueStop = true;
  _batchPausedNow = true;
  _batchLastTyp = _curMadeMonsterType;
  _curMadeMonsterType = MadeMonsterType::MadePause;
}

void LevelBoss::AllChangeColor(bool isSkill) {
  ForEachPooled([&](BarrierBase& b) { b.BossSkillColor(isSkill); });
}

int LevelBoss::MostShownAtOnce() const {
  // A batch is released from at most the resume mark until it fills; its last virus may overfill it.
  int most = 0, total = 0;
  for (const BallVO& vo : _dataList) {
    most = std::max(most, vo.ShowValue);
    total += std::max(vo.ShowValue, 1);
  }
  // One short of the limit can be out before the last virus is added. With a resume mark of 15, a
  // limit of 25 and a largest value of 7 that is 15 + 24 + 7 = 46, or the whole list's total if
  // smaller.
  return std::min(total, boss::kBatchResume + boss::kBatchLimit - 1 + most);
}

// Record ids count from 1, so id 1 is row 0. The type is checked before the cast because ForBoss
// has a case for the valid kinds only.
std::optional<boss::Kind> LevelBoss::BossKind(bool report) const {
  const auto& bosses = G::VenomBossConfig();
  if (_bossTypeID < 1 || _bossTypeID > static_cast<int>(bosses.size())) {
    if (report)
      engine::log::Error("Json/VenomBossConfig has no row {} (BossID); the level has no boss", _bossTypeID);
    return std::nullopt;
  }
  int type = bosses[static_cast<std::size_t>(_bossTypeID - 1)].BossType;
  if (!boss::IsKind(type)) {
    if (report)
      engine::log::Error("Json/VenomBossConfig row {}: BossType {} is not 1 to 5; the level has no boss",
                         _bossTypeID, type);
    return std::nullopt;
  }
  return static_cast<boss::Kind>(type);
}

template <class F>
VenomBoss* LevelBoss::ForBoss(boss::Kind kind, F&& f) {
  const char* path = VenomBoss::PathOf(kind);
  switch (kind) {
    case boss::Kind::SelfSpeed:
      return f.template operator()<BossSelfSpeed>(path);
    case boss::Kind::SpeedUp:
      return f.template operator()<BossSpeedUp>(path);
    case boss::Kind::AddBig:
      return f.template operator()<BossAddBig>(path);
    case boss::Kind::Missile:
      return f.template operator()<BossMissile>(path);
    case boss::Kind::Shield:
      return f.template operator()<BossShield>(path);
  }
  return nullptr;
}

void LevelBoss::WarmBoss() {
  // A record without a boss says so when the boss is due.
  if (auto kind = BossKind(false))
    ForBoss(*kind, [this]<class T>(const char* path) -> VenomBoss* {
      // Uses the same path and class as CreateBoss, so the later GetBall finds this object parked
      // in the pool.
      WarmBall<T>(path, 1);
      return nullptr;
    });
}

void LevelBoss::CreateBoss() {
  auto kind = BossKind(true);
  if (!kind) return;
  VenomBoss* made =
      ForBoss(*kind, [this]<class T>(const char* path) -> VenomBoss* { return GetBall<T>(path); });
  if (!made) {
    engine::log::Error("the boss template {} cannot be built; the level has no boss",
                       VenomBoss::PathOf(*kind));
    return;
  }
  made->SetParent(VenomLayer());
  made->Init(_bossHp);
  _boss = made->handle<VenomBoss>();
  G::BossIsDie = false;
  // Counted only once the boss exists; counting a boss that could not be built would leave a hit
  // that nobody can score.
  G::NeedHitCount += 1;
}
