/*
 * Feeds modules to the endless run and turns scrolled distance into progress and falling speed.
 * OnInit must come first: it creates the boss helper, picks the first sub-level and resets the
 * shared counters. After that OnUpdate waits out any pause, then drops one module for each new
 * value of G::subLevelProgress, with _isFinishOne and _isBoss choosing between the table rows, the
 * repeated last row and the boss. _subPreLevelProgress remembers the value already served.
 */
#include "battle/cubes/EndLessLevelHelp.h"

#include <algorithm>

#include "battle/cubes/BossLevelHelp.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/GameItemHelp.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/ModuleSpawn.h"
#include "core/LanguageManager.h"
#include "core/base/Condition.h"
#include "core/pool/EffectHelper.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"

using G = GameGlobalData;

namespace {

constexpr const char* kTable = "Json/EndlessLevel";

GameDataHelper& Helper() {
  return GameDataHelper::Instance();
}

int EndlessRows() {
  return static_cast<int>(G::endlessJson().size());
}

}  // namespace

EndLessLevelHelp::EndLessLevelHelp() = default;
EndLessLevelHelp::~EndLessLevelHelp() = default;

// With distance 2.0, speed 3 and time 0.1 the sum is 2.3, so one step is taken and 0.16 stays for
// the next frame.
bool EndLessLevelHelp::StepDistance(float& distance, float speed, float time) {
  distance += speed * time;
  if (distance < MOVE_DISTANCE) return false;
  distance -= MOVE_DISTANCE;
  return true;
}

float EndLessLevelHelp::NextSpeedOffset(float offset, bool super) {
  const float max = Condition::CUBE_MOVE_SPEEDS_MAX_WITH_ENDLESS;
  if (super || offset >= max) return offset;
  // The minimum trims the last step: 4.48 becomes 4.5, not 4.53.
  return std::min(offset + Condition::CUBE_MOVE_SPEEDS_WITH_ENDLESS, max);
}

// Null only when the table is empty, so callers test for it; otherwise the clamp keeps the index
// on a real row.
const EndlessLevelStruct* EndLessLevelHelp::CurRow() const {
  const auto& rows = G::endlessJson();
  if (rows.empty()) return nullptr;
  return &rows[static_cast<std::size_t>(std::clamp(_jsonIndex, 0, EndlessRows() - 1))];
}

float EndLessLevelHelp::SubRate() const {
  return CurRow() ? Helper().GetSubLevelHpRateWithEndlessLevel(G::endlessLevelDynamicRate, _jsonIndex) : 0.0f;
}

void EndLessLevelHelp::OnInit() {
  _bossLevelHelp = std::make_unique<BossLevelHelp>();
  _subPreLevelProgress = -1;
  _curTime = 0;
  _distance = 0;
  // With _curTime at 0 this holds the first module back for a second.
  _duration = 1;
  _modules = 0;
  G::levelProgress = 0;
  Helper().SetGamingSpeed(0);
  _cube.clear();
  _isNextProgress = _isFinishOne = _isBoss = false;
  _jsonIndex = 0;
  const EndlessLevelStruct* row = CurRow();
  if (!row) engine::log::Error("Json/EndlessLevel has no row; the endless run drops no wall");
  // The first sub-level is drawn here, which is why _isNextProgress starts false: GamingModules
  // would otherwise draw again.
  _subLevelID = row ? module_spawn::DrawSubLevel(row->RandomLevel, kTable, 0) : 0;
  G::cubeHpSubRate = SubRate();
  // Division in float keeps the tenths: unlockID 25 gives 3.5 per step.
  _distanceOffset = static_cast<float>(G::unlockID) / 10.0f + 1.0f;
  _reverse = Helper().IsReverse();
}

void EndLessLevelHelp::OnUpdate(float time) {
  // Runs ahead of the pause check, so scrolling still counts while no module is due.
  UpdateDistance(time);
  if (_curTime < _duration) {
    _curTime += time;
    return;
  }
  // The module for this progress value has been dropped; nothing more falls until the shared
  // counter moves on.
  if (_subPreLevelProgress == G::subLevelProgress) return;
  if (!_isFinishOne) {
    GamingWithOne();
  } else if (!_isBoss) {
    GamingWithNext();
  } else if (_bossLevelHelp && _bossLevelHelp->isBossDie()) {
    _isBoss = false;
    _curTime = 0;
    _duration = 3;
    // No progress value is -1, so the counter reset to 0 below counts as new and the first module
    // of the next sub-level can fall.
    _subPreLevelProgress = -1;
    G::subLevelProgress = 0;
  }
}

void EndLessLevelHelp::UpdateDistance(float time) {
  if (_isBoss) return;
  if (!StepDistance(_distance, G::cubeMoveSpeed, time)) return;
  SetGamingSpeed();
  Helper().AddLevelProgress(_distanceOffset);
}

void EndLessLevelHelp::SetGamingSpeed() {
  float next = NextSpeedOffset(G::endlessSpeedOffset, G::isSuper);
  // At the cap or during a super rush the offset stays the same, and the shared speed need not be
  // set again.
  if (next == G::endlessSpeedOffset) return;
  G::endlessSpeedOffset = next;
  Helper().SetGamingSpeed(0);
}

bool EndLessLevelHelp::GamingModules() {
  if (_isNextProgress) {
    if (const EndlessLevelStruct* row = CurRow())
      _subLevelID =
          module_spawn::DrawSubLevel(row->RandomLevel, kTable, std::min(_jsonIndex, EndlessRows() - 1));
    _isNextProgress = false;
  }
  const auto& subLevels = G::subLevelJson();
  // Sub-level ids count from 1, so the 0 that OnInit stores for an empty table ends here as a
  // used-up list.
  if (_subLevelID < 1 || _subLevelID > static_cast<int>(subLevels.size())) return false;
  const std::vector<int>& list = subLevels[static_cast<std::size_t>(_subLevelID - 1)].Levels;
  if (G::subLevelProgress >= static_cast<int>(list.size())) return false;
  Gaming(list[static_cast<std::size_t>(G::subLevelProgress)] - 1, SubRate());
  _subPreLevelProgress = G::subLevelProgress;
  return true;
}

void EndLessLevelHelp::GamingWithOne() {
  if (GamingModules()) return;
  _curTime = 0;
  _duration = 1;
  _bossProgress += 1;
  _isNextProgress = true;
  _subPreLevelProgress = -1;
  G::subLevelProgress = 0;
  const int last = std::max(EndlessRows() - 1, 0);
  _jsonIndex += 1;
  if (_jsonIndex > last) {
    engine::log::Warn("{} has no row {}; the run goes on with its last row {}", kTable, _jsonIndex, last);
    _jsonIndex = last;
  }
  G::cubeHpSubRate = SubRate();
  // The last row is left to GamingWithNext: with three rows, rows 0 and 1 play here, and reaching
  // index 2 ends this phase.
  if (_jsonIndex >= last) _isFinishOne = true;
  if (GameItemMgr* items = GameItemMgr::Current())
    if (auto* drops = items->GetItemHelp<EndlessItemHelp>()) drops->Refresh(_jsonIndex);
}

void EndLessLevelHelp::GamingWithNext() {
  if (GamingModules()) return;
  _curTime = 0;
  _duration = 1;
  _bossProgress += 1;
  // GamingWithOne raises the same counter but never starts a boss, so a long table can bring one
  // after the first sub-level of the next phase. A count of 10 is not enough; 11 is.
  if (_bossProgress > BOSS_PROGRESS) {
    _bossProgress = 0;
    _isBoss = true;
    if (_bossLevelHelp) _bossLevelHelp->BossLogic();
  }
  // Set even when a boss was just called; the draw then waits until the fight is over.
  _isNextProgress = true;
  _subPreLevelProgress = -1;
  G::subLevelProgress = 0;
}

void EndLessLevelHelp::Gaming(int modID, float subRate) {
  CubeManager* mgr = CubeManager::Current();
  if (!mgr) return;
  ModuleRules rules;
  rules.subRate = subRate;
  rules.progressCubes = false;
  // The count rises only when Spawn succeeds, so module numbers run from 1 without gaps.
  if (module_spawn::Spawn(*mgr, modID, _reverse, rules, _modules + 1, _cube, _mirror)) ++_modules;
}

void EndLessLevelHelp::CubeNeeds(std::vector<CubeNeed>& needs) {
  std::vector<int> modules;
  for (const EndlessLevelStruct& row : G::endlessJson())
    module_spawn::SubLevelModules(row.RandomLevel, modules);
  ModuleRules rules;
  rules.progressCubes = false;
  module_spawn::AddNeeds(modules, rules, needs);
  // Takes room ahead of play for the two buffers that each Gaming call hands to Spawn.
  _cube.reserve(module_spawn::MostCubes());
  _mirror.reserve(module_spawn::MostRows());
}

void EndLessLevelHelp::ResleaseLevel() {
  if (_bossLevelHelp) _bossLevelHelp->ResleaseLevel();
}

void EndLessLevelHelp::OnPause() {
  if (_bossLevelHelp) _bossLevelHelp->OnPause();
}

void EndLessLevelHelp::OnResume() {
  if (_bossLevelHelp) _bossLevelHelp->OnResume();
}

void EndLessLevelHelp::OnStop() {
  if (_bossLevelHelp) _bossLevelHelp->OnStop();
}

void EndLessLevelHelp::ShowBestDistanceEffect() {
  // Equalling the record shows nothing; it must be beaten.
  if (G::curlevelProgress <= G::endlessBestDistance) return;
  std::string path =
      "Effect/eff_gaming_endless_bestdistance_" + Tindrel::LanguageManager::Instance().language;
  auto* fx = EffectHelper::SpawnEffect<EffectComponent>(path);
  if (!fx) return;
  fx->transform().SetParent(&UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75).object());
  fx->transform().SetPosition(glm::vec3(0.0f));
  fx->OnPlay();
}
