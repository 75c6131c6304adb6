/*
 * Runs the gold battle from one update: the clock first, then the pause between sub-levels, then
 * the spawning of modules. A module is due when G::subLevelProgress differs from the progress last
 * played; this code only sets that shared counter back to 0 and relies on it being moved on
 * elsewhere. When a sub-level's list is used up, the spawner falls back to the pause and draws the
 * next sub-level after it. OnInit has to run first, since it fills the clock and makes the first
 * draw.
 */
#include "battle/cubes/GoldLevelHelp.h"

#include "battle/cubes/CubeManager.h"
#include "battle/cubes/ModuleSpawn.h"
#include "core/LanguageManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/Condition.h"
#include "core/base/Notify.h"
#include "core/pool/EffectHelper.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"

using G = GameGlobalData;

namespace {

constexpr const char* kTable = "Json/GoldLevel";

GameDataHelper& Helper() {
  return GameDataHelper::Instance();
}

}  // namespace

const GoldLevelStruct* GoldLevelHelp::Row() {
  const auto& rows = G::goldLevelJson();
  if (rows.empty()) {
    engine::log::Error("Json/GoldLevel has no row; the gold level drops no wall");
    return nullptr;
  }
  return &rows.front();
}

void GoldLevelHelp::OnInit() {
  _subPreLevelProgress = -1;
  _curTime = 0;
  _duration = 1;
  _curLevelTime = 0;
  _levelTime = Condition::GOLD_LEVEL_TIME;
  _modules = 0;
  _subLevelIndex = 0;
  G::levelProgress = -1;
  Helper().SetGamingSpeed(0);
  _cube.clear();
  _isNextProgress = _isFinishOne = false;
  const GoldLevelStruct* row = Row();
  // Id 0 stands for no sub-level: GamingModules refuses ids below 1, so without a row nothing
  // spawns while the clock still runs down.
  _subLevelID = row ? module_spawn::DrawSubLevel(row->RandomLevel1, kTable, 0) : 0;
  _reverse = Helper().IsReverse();
}

void GoldLevelHelp::OnUpdate(float time) {
  if (isFinish()) return;
  // At most one second a frame: a long frame's remainder is counted by the next frames.
  _curLevelTime += time;
  if (_curLevelTime >= 1) {
    _curLevelTime -= 1;
    _levelTime -= 1;
    notify::Send("BATTLE_GOLD_VIEW_TIME", _levelTime);
    // Reached once a run: from here the test at the top ends each update, and AddLevelTime no
    // longer raises the clock.
    if (isFinish()) {
      GamingFinish();
      return;
    }
    if (TicksAt(_levelTime)) AudioManager::Instance().PlaySound("Sound/clock");
  }
  // The frame that completes the pause still returns here, so the module comes one frame later.
  if (_curTime < _duration) {
    _curTime += time;
    return;
  }
  if (_subPreLevelProgress == G::subLevelProgress) return;
  if (_isFinishOne)
    GamingWithNext();
  else
    GamingWithOne();
}

void GoldLevelHelp::AddLevelTime(float seconds) {
  // A pickup that lands after the win must not restart the clock.
  if (isFinish()) return;
  // The cast drops the fraction: 2.9 adds 2 seconds.
  _levelTime += static_cast<int>(seconds);
}

bool GoldLevelHelp::GamingModules(int rateIndex) {
  const auto& subLevels = G::subLevelJson();
  if (_subLevelID < 1 || _subLevelID > static_cast<int>(subLevels.size())) return false;
  const std::vector<int>& list = subLevels[static_cast<std::size_t>(_subLevelID - 1)].Levels;
  if (G::subLevelProgress >= static_cast<int>(list.size())) return false;
  // The list counts modules from 1 and Gaming from 0, so entry 7 is passed on as 6.
  Gaming(list[static_cast<std::size_t>(G::subLevelProgress)] - 1,
         Helper().GetSubLevelHpRateWithGoldLevel(G::levelDynamicRate, rateIndex));
  // Marks this entry as played, which keeps OnUpdate from spawning it again each frame until the
  // progress changes.
  _subPreLevelProgress = G::subLevelProgress;
  return true;
}

void GoldLevelHelp::GamingWithOne() {
  if (GamingModules(0)) return;
  _curTime = 0;
  _duration = 1;
  _isNextProgress = true;
  _isFinishOne = true;
  // -1 can't equal the progress of 0 set next, so the first module of the new sub-level is due as
  // soon as the pause ends.
  _subPreLevelProgress = -1;
  G::subLevelProgress = 0;
}

void GoldLevelHelp::GamingWithNext() {
  // This method runs for each module, but the flag lets only the first call after a pause draw a
  // sub-level.
  if (_isNextProgress) {
    const GoldLevelStruct* row = Row();
    _subLevelID = row ? module_spawn::DrawSubLevel(row->RandomLevel2, kTable, 0) : 0;
    _subLevelIndex += 1;
    _isNextProgress = false;
  }
  if (GamingModules(1)) return;
  _curTime = 0;
  _duration = 1;
  _isNextProgress = true;
  _subPreLevelProgress = -1;
  G::subLevelProgress = 0;
}

void GoldLevelHelp::Gaming(int modID, float subRate) {
  CubeManager* mgr = CubeManager::Current();
  if (!mgr) return;
  ModuleRules rules;
  rules.subRate = subRate;
  rules.progressCubes = false;
  rules.budgetShare = kBudgetShare;
  rules.numberedTemplate = kGoldCube;
  // The module is numbered from 1, and the count grows only when Spawn reports success, so a
  // failed spawn leaves its number to the next one.
  if (module_spawn::Spawn(*mgr, modID, _reverse, rules, _modules + 1, _cube, _mirror)) ++_modules;
}

void GoldLevelHelp::CubeNeeds(std::vector<CubeNeed>& needs) {
  const GoldLevelStruct* row = Row();
  if (!row) return;
  std::vector<int> modules;
  module_spawn::SubLevelModules(row->RandomLevel1, modules);
  module_spawn::SubLevelModules(row->RandomLevel2, modules);
  ModuleRules rules;
  rules.progressCubes = false;
  rules.numberedTemplate = kGoldCube;
  module_spawn::AddNeeds(modules, rules, needs);
  // Makes room in the two vectors handed to Spawn before the run, so they need not grow during
  // play.
  _cube.reserve(module_spawn::MostCubes());
  _mirror.reserve(module_spawn::MostRows());
}

void GoldLevelHelp::GamingFinish() {
  // Set before GAME_SUCCESS goes out, so its receivers can already read it.
  G::isGoldLevelWin = true;
  std::string path = "Effect/eff_gaming_gold_pass_" + Tindrel::LanguageManager::Instance().language;
  // Without an effect for this language the sound and the message still follow.
  if (auto* fx = EffectHelper::SpawnEffect<EffectComponent>(path)) {
    fx->transform().SetParent(&UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75).object());
    fx->transform().SetPosition(glm::vec3(0.0f));
    fx->OnPlay();
  }
  AudioManager::Instance().PlaySound("Sound/victory");
  notify::Send("GAME_SUCCESS");
}
