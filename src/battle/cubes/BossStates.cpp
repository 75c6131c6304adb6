/*
 * Plays the boss's three skills as states of its machine: pacing sideways, summoning rows of
 * cubes, and diving to the bottom and back. Each state measures the screen limits once in OnInit
 * and copies the current skill row in OnEnter, where it also resets its counters, because the same
 * state objects are entered again as the list goes round. When a skill is over, the state raises
 * the boss's skill index and has the boss pick the next state.
 */
#include "battle/cubes/BossStates.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/cubes/CommonLevelHelp.h"
#include "battle/cubes/CubeManager.h"
#include "core/audio/AudioManager.h"
#include "core/pool/EffectHelper.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using G = GameGlobalData;

namespace {

constexpr const char* kBossTip = "Effect/eff_boss_tip";
constexpr float kSnap = 0.01f;

// The next skill of the boss's list (wrapping), entering the state of its type.
void NextSkill(Fsm<BossCube>& fsm) {
  BossCube& boss = fsm.owner();
  boss.CurSkillIndex += 1;
  // This may change the machine's current state, so the states call it as the last step of their
  // finish.
  boss.ChangeSkillState();
}

}  // namespace

// The limits are for the boss's centre. With half screen sizes of 5 by 10 and a boss 4 by 4,
// borderW is 3 and borderH is -8, where its lower edge touches the bottom of the screen.
// StartInitY must already be set, which BossCube::OnInit does before the machine exists.
void BossFrame::Take(const BossCube& boss) {
  auto& ui = UIViewManager::Instance();
  borderW = ui.screenWideHalf() - boss.wide * 0.5f;
  borderH = boss.height * 0.5f - ui.screenHeightHalf();
  tran = boss.tran;
  startInitY = boss.StartInitY;
}

// --- Move -----------------------------------------------------------------------------------------

void BossIdleState::OnInit(Fsm<BossCube>& fsm) {
  engine::log::Info("CreateFSMBOSS");
  _frame.Take(fsm.owner());
}

void BossIdleState::OnEnter(Fsm<BossCube>& fsm) {
  _bossSkillConfig = fsm.owner().BossSkillConfig;
  _skillDuration = static_cast<float>(_bossSkillConfig.SkillDuration);
  _direction = 1;
  _curTime = 0;
  _isFinish = false;
}

void BossIdleState::OnUpdate(Fsm<BossCube>& fsm, float elapseSeconds, float) {
  engine::Transform* t = _frame.tran;
  if (!t) return;
  glm::vec3& p = t->localPosition;
  // A sprint's climb can end slightly off the station height, so the pacing state puts the boss
  // back on its line.
  if (std::abs(p.y - _frame.startInitY) > kSnap) p = glm::vec3(p.x, _frame.startInitY, 0.0f);
  // The turn is decided before the step, so the boss may pass the border by one step and turns on
  // the next update. Testing the direction too keeps it from flipping back and forth while it is
  // still outside.
  if (_direction < 0 && p.x <= -_frame.borderW)
    _direction = 1;
  else if (_direction >= 1 && p.x >= _frame.borderW)
    _direction = -1;
  p.x += static_cast<float>(_direction) * elapseSeconds * static_cast<float>(_bossSkillConfig.MoveSpeed);
  // The time is tested before it is added, so the skill ends on the update after the duration is
  // reached.
  if (_curTime >= _skillDuration)
    StateFinish(fsm);
  else
    _curTime += elapseSeconds;
}

void BossIdleState::StateFinish(Fsm<BossCube>& fsm) {
  if (_isFinish) return;
  _isFinish = true;
  NextSkill(fsm);
}

// --- CreateCube -----------------------------------------------------------------------------------

std::vector<int> BossCreateCubeState::RowCounts(int cubeNums, int cubeRow) {
  std::vector<int> counts;
  if (cubeRow <= 0 || cubeNums <= 0) return counts;
  // Rounded up, so the early rows are full and the last ones take what is left: 7 cubes in 3 rows
  // give 3, 3, 1, and 4 in 3 rows give 2, 2, 0. What exceeds the columns is left out: if a row
  // holds 5, 12 cubes in 2 rows give 5, 5.
  const int perRow = (cubeNums + cubeRow - 1) / cubeRow;
  if (perRow > kColumns)
    engine::log::Warn("a boss skill asks for {} cubes in each of {} rows; a row holds {}", perRow, cubeRow,
                      kColumns);
  int left = cubeNums;
  for (int r = 0; r < cubeRow; ++r) {
    int count = std::min({perRow, left, kColumns});
    counts.push_back(count);
    left -= count;
  }
  return counts;
}

void BossCreateCubeState::OnInit(Fsm<BossCube>& fsm) {
  const BossCube& boss = fsm.owner();
  _frame.Take(boss);
  _height = boss.height;
  _wide = boss.wide;
}

void BossCreateCubeState::OnEnter(Fsm<BossCube>& fsm) {
  _bossSkillConfig = fsm.owner().BossSkillConfig;
  _delayTime = static_cast<float>(_bossSkillConfig.CubeDelay);
  // Handles from a skill that was cut short are dropped before the new cubes are listed.
  _cubeList.clear();
  _curTime = 0;
  _isTrrigerCreate = false;
  CreateCube(fsm);
}

void BossCreateCubeState::CreateCube(Fsm<BossCube>&) {
  CubeManager* mgr = CubeManager::Current();
  const auto& cubes = G::cubeJson();
  // Without cubes the state still runs its delay and then moves on to the next skill.
  if (!mgr || cubes.empty()) return;
  auto& helper = GameDataHelper::Instance();
  const std::string& prefab = cubes.front().PrefabeName;
  const float rate = helper.GetBossSkillCubeHp(static_cast<float>(_bossSkillConfig.CubeHpRate));
  const float offsetY = -0.5f * UIViewManager::Instance().screenHeightHalf() - _height;
  const float speed = static_cast<float>(_bossSkillConfig.CubeSpeed);
  const std::vector<int> counts = RowCounts(_bossSkillConfig.CubeNums, _bossSkillConfig.CubeRow);
  // Several rows can put a cube in the same column; the mark gives each column one warning.
  std::array<bool, kColumns> marked{};
  for (int r = 0; r < static_cast<int>(counts.size()); ++r) {
    const int count = counts[static_cast<std::size_t>(r)];
    // RowCounts can return empty rows at the end.
    if (count <= 0) continue;
    // The row's columns in random order; the first `count` get a cube of the first cube row, and
    // they share the row's HP budget in that order as a wall row does.
    std::array<int, kColumns> order = CommonLevelHelp::RandomColumns();
    LevelModConfig::Row row{-1, -1, -1, -1, -1};
    for (int k = 0; k < count; ++k) row[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])] = 1;
    std::array<float, kColumns> hp = CommonLevelHelp::RowHp(row, order, rate);
    for (int k = 0; k < count; ++k) {
      const int col = order[static_cast<std::size_t>(k)];
      auto* cube = mgr->SpawnNewCube<CommonCube>(prefab);
      if (!cube) continue;
      cube->OnInit(CubeArg{hp[static_cast<std::size_t>(col)], col, r, true, offsetY, speed});
      cube->rowIndex = r;
      // Kept as a handle, because the cube may be gone by the time the delay ends; the raw
      // pointers in _added last just until the batch is handed over below.
      _cubeList.push_back(cube->handle<CommonCube>());
      _added.push_back(cube);
      if (!marked[static_cast<std::size_t>(col)]) {
        marked[static_cast<std::size_t>(col)] = true;
        SetMissileTipWithFixed(*cube->tran);
      }
    }
  }
  mgr->AddCubes(_added);
  _added.clear();
  AudioManager::Instance().PlaySound("Sound/warning3");
}

void BossCreateCubeState::SetMissileTipWithFixed(const engine::Transform& cubeTran) {
  auto* fx = EffectHelper::SpawnEffect<EffectComponent>(kBossTip);
  if (!fx) return;
  fx->transform().SetParent(&UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75).object());
  // Placed in world space after the parent is set, so the parent's own position does not shift the
  // tip off the cube's column.
  fx->transform().SetPosition(glm::vec3(cubeTran.position().x, 0.0f, 0.0f));
  fx->OnPlay();
}

void BossCreateCubeState::OnUpdate(Fsm<BossCube>& fsm, float elapseSeconds, float) {
  if (_curTime < _delayTime) {
    _curTime += elapseSeconds;
    return;
  }
  if (_isTrrigerCreate) return;
  _isTrrigerCreate = true;
  for (const auto& h : _cubeList)
    if (CommonCube* cube = h.get(); cube && !cube->isDirty) cube->ShowAlphaAnim();
  _cubeList.clear();
  StateFinish(fsm);
}

void BossCreateCubeState::StateFinish(Fsm<BossCube>& fsm) {
  NextSkill(fsm);
}

// --- Sprint ---------------------------------------------------------------------------------------

BossSprintState::Phase BossSprintState::PhaseAt(float t, float delay, float play, float stay) {
  if (t < delay) return Phase::Warning;
  if (t < delay + play) return Phase::Dive;
  if (t < delay + play + stay) return Phase::Bottom;
  if (t < delay + 2 * play + stay) return Phase::Climb;
  return Phase::End;
}

void BossSprintState::OnInit(Fsm<BossCube>& fsm) {
  const BossCube& boss = fsm.owner();
  _frame.Take(boss);
  _bossHeight = boss.height;
  ErrorRender = boss.ErrorRender;
}

void BossSprintState::OnEnter(Fsm<BossCube>& fsm) {
  _bossSkillConfig = fsm.owner().BossSkillConfig;
  _dealySkillTime = static_cast<float>(_bossSkillConfig.SprintDelay);
  const float speed = static_cast<float>(_bossSkillConfig.SprintSpeed);
  // Travel distance over speed: from 5 down to -8 at speed 26 takes 0.5 s. A speed of 0 gives a
  // time of 0 instead of a division by zero, so the boss warns, waits and finishes without moving.
  _skillPlayTime = speed != 0 ? std::abs((_frame.startInitY - _frame.borderH) / speed) : 0.0f;
  _curTime = 0;
  _isFinish = _isTrriWarning = _isTrriSprint = _isFinishSprint = false;
}

void BossSprintState::OnUpdate(Fsm<BossCube>& fsm, float elapseSeconds, float) {
  _curTime += elapseSeconds;
  switch (PhaseAt(_curTime, _dealySkillTime, _skillPlayTime, _skillStatyTime)) {
    case Phase::Warning:
      SprintDelayPlay();
      break;
    case Phase::Dive:
      PlaySprintSkill(elapseSeconds);
      break;
    case Phase::Bottom:
      if (!_isFinishSprint && _frame.tran) {
        _isFinishSprint = true;
        glm::vec3& p = _frame.tran->localPosition;
        // The dive moves in frame-sized steps and can stop a little off the limit; this evens it
        // out once before the climb.
        if (std::abs(p.y - _frame.borderH) > kSnap) p = glm::vec3(p.x, _frame.borderH, 0.0f);
      }
      break;
    case Phase::Climb:
      PlaySprintBackPos(elapseSeconds);
      break;
    case Phase::End:
      StateFinish(fsm);
      break;
  }
}

void BossSprintState::SprintDelayPlay() {
  // Without a warning sprite the sprint still runs, and the unset flag tells StateFinish that
  // there is no fade to end.
  if (!ErrorRender || _isTrriWarning) return;
  _isTrriWarning = true;
  // Loops without end, so StateFinish or the boss's OnClear has to kill it.
  CommonCube::FadeTo(ErrorRender, 1.0f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void BossSprintState::PlaySprintSkill(float time) {
  if (!_isTrriSprint) {
    _isTrriSprint = true;
    AudioManager::Instance().PlaySound("Sound/rush");
  }
  // The height test stops the dive at the bottom even if the phase lasts longer; the last step may
  // go slightly below.
  if (_frame.tran && _frame.tran->localPosition.y > _frame.borderH)
    _frame.tran->localPosition.y -= static_cast<float>(_bossSkillConfig.SprintSpeed) * time;
}

void BossSprintState::PlaySprintBackPos(float time) {
  if (_frame.tran && _frame.tran->localPosition.y <= _frame.startInitY)
    _frame.tran->localPosition.y += static_cast<float>(_bossSkillConfig.SprintSpeed) * time;
}

void BossSprintState::StateFinish(Fsm<BossCube>& fsm) {
  if (_isFinish) return;
  _isFinish = true;
  if (ErrorRender && _isTrriWarning) {
    // The endless blink must be killed before the fade-out starts, or both would drive the same
    // alpha.
    engine::TweenManager::Current().Kill(ErrorRender->object());
    CommonCube::FadeTo(ErrorRender, 0.0f, 0.2f);
  }
  NextSkill(fsm);
}
