#include "battle/virus/LevelBoss.h"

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
  StartWith(std::move(list), std::move(rounds), showBound);
}

void LevelBoss::StartInit() {
  _curValue = 0;
  _isValueStop = false;
  _batchLastTyp = MadeMonsterType::Made;
  LevelCommon::StartInit();
}

void LevelBoss::UpdateSpawn(float time) {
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
  if (_curMadeMonsterType != MadeMonsterType::EndRound) CreateBoss();
}

void LevelBoss::NewInvading() {
  int before = _levelProgress;
  LevelCommon::NewInvading();
  if (_levelProgress == before) return;
  SetCurValue(_dataList[static_cast<std::size_t>(before)].ShowValue);
}

void LevelBoss::SetCurValue(int value) {
  if (boss::AddToBatch(_curValue, value)) PauseBatch();
}

void LevelBoss::PauseBatch() {
  _isValueStop = true;
  _batchPausedNow = true;
  _batchLastTyp = _curMadeMonsterType;
  _curMadeMonsterType = MadeMonsterType::MadePause;
}

void LevelBoss::AllChangeColor(bool isSkill) {
  ForEachPooled([&](BarrierBase& b) { b.BossSkillColor(isSkill); });
}

void LevelBoss::CreateBoss() {
  const auto& bosses = G::VenomBossConfig();
  if (_bossTypeID < 1 || _bossTypeID > static_cast<int>(bosses.size())) {
    engine::log::Error("Json/VenomBossConfig has no row {} (BossID); the level has no boss", _bossTypeID);
    return;
  }
  int type = bosses[static_cast<std::size_t>(_bossTypeID - 1)].BossType;
  if (!boss::IsKind(type)) {
    engine::log::Error("Json/VenomBossConfig row {}: BossType {} is not 1 to 5; the level has no boss",
                       _bossTypeID, type);
    return;
  }
  auto kind = static_cast<boss::Kind>(type);
  const char* path = VenomBoss::PathOf(kind);
  VenomBoss* made = nullptr;
  switch (kind) {
    case boss::Kind::SelfSpeed:
      made = GetBall<BossSelfSpeed>(path);
      break;
    case boss::Kind::SpeedUp:
      made = GetBall<BossSpeedUp>(path);
      break;
    case boss::Kind::AddBig:
      made = GetBall<BossAddBig>(path);
      break;
    case boss::Kind::Missile:
      made = GetBall<BossMissile>(path);
      break;
    case boss::Kind::Shield:
      made = GetBall<BossShield>(path);
      break;
  }
  if (!made) {
    engine::log::Error("the boss template {} cannot be built; the level has no boss", path);
    return;
  }
  made->SetParent(VenomLayer());
  made->Init(_bossHp);
  _boss = made->handle<VenomBoss>();
  G::BossIsDie = false;
  G::NeedHitCount += 1;
}
