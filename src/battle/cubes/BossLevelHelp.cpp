/*
 * Schedules the boss of a level and reports its death back to the level flow. GameFinish is
 * reached twice: the first time it starts the warning and boss timers, and after OnStop has marked
 * the boss dead it passes on to the common finish. Both timers hold a pointer to this object, so
 * they are cancelled on destruction and on release.
 */
#include "battle/cubes/BossLevelHelp.h"

#include "battle/cubes/BossCube.h"
#include "battle/cubes/CubeManager.h"
#include "core/base/Notify.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

using G = GameGlobalData;

namespace {

engine::TimerService* Timers() {
  // The destructor can run after the runtime is gone, so callers get null then instead of touching
  // a missing service.
  return engine::Runtime::HasCurrent() ? &engine::Runtime::Current().timers() : nullptr;
}

}  // namespace

BossLevelHelp::~BossLevelHelp() {
  CancelTimers();
}

void BossLevelHelp::BossLogic() {
  _isBossDie = false;
  StartTimers();
}

void BossLevelHelp::GameFinish() {
  if (_isBossDie) {
    CommonLevelHelp::GameFinish();
    return;
  }
  StartTimers();
}

void BossLevelHelp::StartTimers() {
  // A second start would otherwise leave the first pair running and bring two bosses.
  CancelTimers();
  engine::TimerService* timers = Timers();
  if (!timers) return;
  _bossTipTimer = timers->Register(kBossTipTime, [this] { ShowBossTips(); });
  _bossTimer = timers->Register(kBossTime, [this] { CreateBoss(); });
}

void BossLevelHelp::CancelTimers() {
  if (engine::TimerService* timers = Timers()) {
    if (_bossTipTimer) timers->Cancel(_bossTipTimer);
    if (_bossTimer) timers->Cancel(_bossTimer);
  }
  _bossTipTimer = {};
  _bossTimer = {};
}

BossCube* BossLevelHelp::bossCube() const {
  return _bossCube.get();
}

bool BossLevelHelp::tipPending() const {
  engine::TimerService* timers = Timers();
  return timers && _bossTipTimer && !timers->IsDone(_bossTipTimer);
}

bool BossLevelHelp::bossPending() const {
  engine::TimerService* timers = Timers();
  return timers && _bossTimer && !timers->IsDone(_bossTimer);
}

void BossLevelHelp::ShowBossTips() {
  // The timer has fired, so its handle is emptied and later pause, resume or cancel calls pass
  // over it.
  _bossTipTimer = {};
  notify::Send("BATTLE_VIEW_SHOWBOSSTIP", true);
}

void BossLevelHelp::CreateBoss() {
  G::isBossAttack = true;
  _bossTimer = {};
  notify::Send("BATTLE_VIEW_SHOWBOSSTIP", false);
  CubeManager* mgr = CubeManager::Current();
  if (!mgr) return;
  // One row per boss: its template, its HP and (through the boss) its skills.
  const BossConfigStruct& row = GameDataHelper::Instance().GetBossConfigStruct();
  auto* boss = mgr->SpawnNewCube<BossCube>(row.BossPrefabName);
  if (!boss) {
    engine::log::Error("boss {} has no template {}; the level cannot end", row.ID, row.BossPrefabName);
    return;
  }
  // The row must be set before OnInit, which loads the first skill from it.
  boss->SetBossConfig(row);
  boss->OnInit(CubeArg{GameDataHelper::Instance().GetBossHp(static_cast<float>(row.BossHpRate)), 0, 0});
  mgr->AddCube(*boss);
  _bossCube = boss->handle<BossCube>();
}

void BossLevelHelp::ResleaseLevel() {
  CancelTimers();
}

void BossLevelHelp::OnPause() {
  if (engine::TimerService* timers = Timers()) {
    if (tipPending()) timers->Pause(_bossTipTimer);
    if (bossPending()) timers->Pause(_bossTimer);
  }
}

void BossLevelHelp::OnResume() {
  if (engine::TimerService* timers = Timers()) {
    if (tipPending()) timers->Resume(_bossTipTimer);
    if (bossPending()) timers->Resume(_bossTimer);
  }
}

void BossLevelHelp::OnStop() {
  // This is what lets the next GameFinish end the level instead of starting another boss.
  _isBossDie = true;
  G::isBossAttack = false;
  G::subLevelProgress += 1;
  _bossCube = {};
}

void MaxBossLevelHelp::OnInit() {
  CommonLevelHelp::OnInit();
  _tempLevel = MaxLevelHelp::TempLevel();
  // The total progress is set to the borrowed level, so lookups that go by it agree with
  // GetLevelStruct.
  GameDataHelper::Instance().SetTotalLevelProgress(_tempLevel);
}

const LevelStruct& MaxBossLevelHelp::GetLevelStruct() {
  return GameDataHelper::Instance().GetLevelStruct(_tempLevel);
}
