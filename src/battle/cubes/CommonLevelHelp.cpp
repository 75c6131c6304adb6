/*
 * Plays a level by following the progress counters shared through GameGlobalData. OnInit rewinds
 * the spawner's own state; OnUpdate first runs out the wait, then looks up the current module list
 * and spawns one module whenever subLevelProgress differs from the value it last handled.
 * MaxLevelHelp plays another level row by overriding GetLevelStruct and shares the rest.
 */
#include "battle/cubes/CommonLevelHelp.h"

#include <algorithm>

#include "battle/cubes/CubeManager.h"
#include "battle/cubes/CubeObject.h"
#include "battle/cubes/ModuleSpawn.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/Condition.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

using G = GameGlobalData;

namespace {

constexpr const char* kEndCube = "Cube/cube_end";

GameDataHelper& Helper() {
  return GameDataHelper::Instance();
}

}  // namespace

std::array<int, 5> CommonLevelHelp::RandomColumns() {
  std::array<int, 5> left{0, 1, 2, 3, 4};
  std::array<int, 5> order{};
  auto& random = engine::Runtime::Current().random();
  for (int k = 0; k < 5; ++k) {
    int pick = random.Range(0, 5 - k);
    order[static_cast<std::size_t>(k)] = left[static_cast<std::size_t>(pick)];
    // Closes the gap so the untaken columns stay packed at the front: a first pick of 1 takes
    // column 1 and leaves 0, 2, 3, 4.
    for (int j = pick; j < 4 - k; ++j)
      left[static_cast<std::size_t>(j)] = left[static_cast<std::size_t>(j + 1)];
  }
  return order;
}

std::array<float, 5> CommonLevelHelp::RowHp(const LevelModConfig::Row& row, const std::array<int, 5>& order,
                                            float subRate, float budgetShare) {
  using module_spawn::CubeRow;
  int n = 0;
  for (int id : row)
    if (const CubeStruct* c = CubeRow(id); c && c->HpType == 0) ++n;
  // n x subRate x 0.5 for the normal level (GetCubeTotalHp); the gold level spends a larger share.
  float budget = static_cast<float>(n) * subRate * budgetShare;
  std::array<float, 5> hp{};
  for (int col : order) {
    int id = row[static_cast<std::size_t>(col)];
    const CubeStruct* c = CubeRow(id);
    if (!c) continue;
    float value = 1.0f;
    if (c->HpType == 0) {
      // The draw that crosses the limit is kept whole, so a row can exceed its budget: three cubes
      // at rate 10 and share 0.5 have 15; draws of 9 and 8 leave -2, and the third gets max(1, 5)
      // = 5.
      if (budget > 1.0f) {
        value = Helper().GetCubeHp(subRate, id - 1);
        budget -= value;
      } else {
        value = std::max(1.0f, subRate * 0.5f);
      }
    } else if (c->HpType == 1) {
      value = Helper().GetCubeHp(subRate, id - 1);
    }
    hp[static_cast<std::size_t>(col)] = value;
  }
  return hp;
}

void CommonLevelHelp::OnInit() {
  _subPreLevelProgress = -1;
  _curTime = 0;
  _duration = 1;
  _modules = 0;
  Helper().SetGamingSpeed(0);
  Helper().SetTotalLevelProgress(G::levelID);
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_PROGRESS");
  _cube.clear();
  _reverse = Helper().IsReverse();
}

int MaxLevelHelp::TempLevel() {
  // With 120 rows, maxLevel 250 gives 50 + 120 - 100 = 70, and maxLevel 300 wraps round to 20.
  return G::maxLevel % 100 + static_cast<int>(G::levelJson().size()) - 100;
}

void MaxLevelHelp::OnInit() {
  // The base sets the total progress from levelID, so it has to run before the played row replaces
  // that value.
  CommonLevelHelp::OnInit();
  _tempLevel = TempLevel();
  Helper().SetTotalLevelProgress(_tempLevel);
}

const LevelStruct& CommonLevelHelp::GetLevelStruct() {
  return Helper().GetCurLevelStruct();
}

const LevelStruct& MaxLevelHelp::GetLevelStruct() {
  return Helper().GetLevelStruct(_tempLevel);
}

void CommonLevelHelp::OnUpdate(float time) {
  if (_curTime < _duration) {
    _curTime += time;
    return;
  }
  // Equal values mean this step is already handled; this also keeps the end cube from being
  // spawned again every frame.
  if (_subPreLevelProgress == G::subLevelProgress) return;
  const std::vector<int>* list = GetModsData();
  if (!list) {
    GameFinish();
  } else {
    // A sub-level change has just started its pause.
    if (_curTime == 0) return;
    Gaming((*list)[static_cast<std::size_t>(G::subLevelProgress)] - 1);
  }
  _subPreLevelProgress = G::subLevelProgress;
}

const std::vector<int>* CommonLevelHelp::GetModsData() {
  const auto& subLevels = G::subLevelJson();
  // Loops until a sub-level still has a module, so empty or unknown ones are stepped over. Unless
  // isSuper is set, each step restarts the wait, and OnUpdate then sees _curTime at 0 and holds
  // the spawn back.
  for (;;) {
    const LevelStruct& level = GetLevelStruct();
    int id;
    switch (G::levelProgress) {
      case 0:
        id = level.Level1;
        break;
      case 1:
        id = level.Level2;
        break;
      case 2:
        id = level.Level3;
        break;
      default:
        return nullptr;
    }
    const std::vector<int>* list = nullptr;
    if (id >= 1 && id <= static_cast<int>(subLevels.size()))
      list = &subLevels[static_cast<std::size_t>(id - 1)].Levels;
    else
      engine::log::Warn("sub-level id {} is outside the SubLevel table; it is passed empty", id);
    if (list && G::subLevelProgress < static_cast<int>(list->size())) return list;
    G::levelProgress += 1;
    if (!G::isSuper) {
      if (G::levelProgress < static_cast<int>(Condition::CUBE_MOVE_SPEEDS.size())) Helper().SetGamingSpeed(0);
      _duration = 3;
      _curTime = 0;
    }
    // No index equals -1, so module 0 of the next sub-level is spawned even if the last one ended
    // at index 0.
    _subPreLevelProgress = -1;
    G::subLevelProgress = 0;
  }
}

void CommonLevelHelp::CubeNeeds(std::vector<CubeNeed>& needs) {
  const LevelStruct& level = GetLevelStruct();
  std::vector<int> modules;
  for (int id : {level.Level1, level.Level2, level.Level3}) module_spawn::SubLevelModules(id, modules);
  module_spawn::AddNeeds(modules, ModuleRules{}, needs);
  // With every tail count 0, the warm-up target is 1 + 0 whatever the cube's height.
  needs.push_back(CubeNeed{kEndCube, 1, std::vector<int>(CubeNeed::kTailRows, 0)});
  // Room for the longest module, so a spawn never grows the scratch lists.
  _cube.reserve(module_spawn::MostCubes());
  _mirror.reserve(module_spawn::MostRows());
}

void CommonLevelHelp::Gaming(int modIndex) {
  CubeManager* mgr = CubeManager::Current();
  if (!mgr) return;
  ModuleRules rules;
  rules.subRate = Helper().GetSubLevelHpRate(G::levelID, G::levelProgress, G::levelDynamicRate);
  // The number is used up only when the spawn succeeds, so a failed module leaves no gap.
  if (module_spawn::Spawn(*mgr, modIndex, _reverse, rules, _modules + 1, _cube, _mirror)) ++_modules;
}

void CommonLevelHelp::GameFinish() {
  CubeManager* mgr = CubeManager::Current();
  if (!mgr) return;
  if (auto* end = mgr->SpawnNewCube<CubeObject>(kEndCube)) {
    end->OnInit(CubeArg{1, 0, 2});
    mgr->AddCube(*end);
  }
}
