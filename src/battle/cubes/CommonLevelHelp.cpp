#include "battle/cubes/CommonLevelHelp.h"

#include <algorithm>

#include "battle/cubes/CubeManager.h"
#include "battle/cubes/CubeObject.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/Condition.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

using G = GameGlobalData;

namespace {

constexpr const char* kProgressCube = "Cube/cube_progress";
constexpr const char* kEndCube = "Cube/cube_end";
constexpr int kProgressColumn = 2;

GameDataHelper& Helper() {
  return GameDataHelper::Instance();
}

const CubeStruct* CubeRow(int id) {
  const auto& cubes = G::cubeJson();
  if (id < 1 || id > static_cast<int>(cubes.size())) return nullptr;
  return &cubes[static_cast<std::size_t>(id - 1)];
}

}  // namespace

std::array<int, 5> CommonLevelHelp::RandomColumns() {
  std::array<int, 5> left{0, 1, 2, 3, 4};
  std::array<int, 5> order{};
  auto& random = engine::Runtime::Current().random();
  for (int k = 0; k < 5; ++k) {
    int pick = random.Range(0, 5 - k);
    order[static_cast<std::size_t>(k)] = left[static_cast<std::size_t>(pick)];
    for (int j = pick; j < 4 - k; ++j)
      left[static_cast<std::size_t>(j)] = left[static_cast<std::size_t>(j + 1)];
  }
  return order;
}

std::array<float, 5> CommonLevelHelp::RowHp(const LevelModConfig::Row& row, const std::array<int, 5>& order,
                                            float subRate) {
  int n = 0;
  for (int id : row)
    if (const CubeStruct* c = CubeRow(id); c && c->HpType == 0) ++n;
  float budget = Helper().GetCubeTotalHp(subRate, n);
  std::array<float, 5> hp{};
  for (int col : order) {
    int id = row[static_cast<std::size_t>(col)];
    const CubeStruct* c = CubeRow(id);
    if (!c) continue;
    float value = 1.0f;
    if (c->HpType == 0) {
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
  return G::maxLevel % 100 + static_cast<int>(G::levelJson().size()) - 100;
}

void MaxLevelHelp::OnInit() {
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
    _subPreLevelProgress = -1;
    G::subLevelProgress = 0;
  }
}

void CommonLevelHelp::Gaming(int modIndex) {
  CubeManager* mgr = CubeManager::Current();
  if (!mgr) return;
  if (modIndex < 0 || modIndex >= LevelModConfig::kCount) {
    engine::log::Warn("module id {} does not exist; nothing falls for it", modIndex + 1);
    return;
  }
  LevelModConfig::Grid grid = LevelModConfig::configList[static_cast<std::size_t>(modIndex)];
  if (_reverse) {
    _mirror = Helper().GetReverseLevelMod(grid);
    grid = LevelModConfig::Grid(_mirror);
  }
  ++_modules;
  float subRate = Helper().GetSubLevelHpRate(G::levelID, G::levelProgress, G::levelDynamicRate);
  const int rows = static_cast<int>(grid.size());
  for (int r = 0; r < rows; ++r) {
    if (r != rows - 1)
      if (auto* progress = mgr->SpawnNewCube<CubeObject>(kProgressCube)) {
        progress->OnInit(CubeArg{0, kProgressColumn, r});
        _cube.push_back(progress);
      }
    const LevelModConfig::Row& row = grid[static_cast<std::size_t>(r)];
    std::array<int, 5> order = RandomColumns();
    std::array<float, 5> hp = RowHp(row, order, subRate);
    for (int col : order) {
      int id = row[static_cast<std::size_t>(col)];
      if (id == -1) continue;
      const CubeStruct* c = CubeRow(id);
      if (!c) {
        engine::log::Warn("module {} names cube id {}, which the Cube table lacks", modIndex + 1, id);
        continue;
      }
      auto* cube = mgr->SpawnNewCube<CubeObject>(c->PrefabeName);
      if (!cube) continue;
      cube->OnInit(CubeArg{hp[static_cast<std::size_t>(col)], col, r});
      cube->moduleIndex = _modules;
      cube->rowIndex = r;
      _cube.push_back(cube);
    }
  }
  mgr->AddCubes(_cube);
  _cube.clear();
}

void CommonLevelHelp::GameFinish() {
  CubeManager* mgr = CubeManager::Current();
  if (!mgr) return;
  if (auto* end = mgr->SpawnNewCube<CubeObject>(kEndCube)) {
    end->OnInit(CubeArg{1, 0, 2});
    mgr->AddCube(*end);
  }
}
