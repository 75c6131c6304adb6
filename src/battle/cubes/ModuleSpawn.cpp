#include "battle/cubes/ModuleSpawn.h"

#include <algorithm>

#include "battle/cubes/CommonLevelHelp.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/CubeObject.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

using G = GameGlobalData;

namespace {

constexpr const char* kProgressCube = "Cube/cube_progress";
constexpr int kProgressColumn = 2;
// The numbered cells: the ids the gold level turns into its gold cube.
constexpr int kLastNumberedId = 6;

}  // namespace

namespace module_spawn {

const CubeStruct* CubeRow(int id) {
  const auto& cubes = G::cubeJson();
  if (id < 1 || id > static_cast<int>(cubes.size())) return nullptr;
  return &cubes[static_cast<std::size_t>(id - 1)];
}

bool Spawn(CubeManager& mgr, int modIndex, bool reverse, const ModuleRules& rules, int moduleNumber,
           std::vector<CubeObject*>& cubes, std::vector<LevelModConfig::Row>& mirror) {
  if (modIndex < 0 || modIndex >= LevelModConfig::kCount) {
    engine::log::Warn("module id {} does not exist; nothing falls for it", modIndex + 1);
    return false;
  }
  LevelModConfig::Grid grid = LevelModConfig::configList[static_cast<std::size_t>(modIndex)];
  if (reverse) {
    mirror = GameDataHelper::Instance().GetReverseLevelMod(grid);
    grid = LevelModConfig::Grid(mirror);
  }
  const int rows = static_cast<int>(grid.size());
  for (int r = 0; r < rows; ++r) {
    if (rules.progressCubes && r != rows - 1)
      if (auto* progress = mgr.SpawnNewCube<CubeObject>(kProgressCube)) {
        progress->OnInit(CubeArg{0, kProgressColumn, r});
        cubes.push_back(progress);
      }
    const LevelModConfig::Row& row = grid[static_cast<std::size_t>(r)];
    std::array<int, 5> order = CommonLevelHelp::RandomColumns();
    std::array<float, 5> hp = CommonLevelHelp::RowHp(row, order, rules.subRate, rules.budgetShare);
    for (int col : order) {
      int id = row[static_cast<std::size_t>(col)];
      if (id == -1) continue;
      const CubeStruct* c = CubeRow(id);
      if (!c) {
        engine::log::Warn("module {} names cube id {}, which the Cube table lacks", modIndex + 1, id);
        continue;
      }
      std::string_view path = c->PrefabeName;
      if (!rules.numberedTemplate.empty() && id <= kLastNumberedId) path = rules.numberedTemplate;
      auto* cube = mgr.SpawnNewCube<CubeObject>(path);
      if (!cube) continue;
      cube->OnInit(CubeArg{hp[static_cast<std::size_t>(col)], col, r});
      cube->moduleIndex = moduleNumber;
      cube->rowIndex = r;
      cubes.push_back(cube);
    }
  }
  mgr.AddCubes(cubes);
  cubes.clear();
  return true;
}

int DrawSubLevel(std::span<const int> range, std::string_view table, int row) {
  const int rows = static_cast<int>(G::subLevelJson().size());
  if (rows == 0) {
    engine::log::Error("the SubLevel table is empty; {} row {} has no sub-level to play", table, row);
    return 0;
  }
  if (range.size() < 2) {
    engine::log::Warn("{} row {}: RandomLevel needs two numbers, has {}; the last sub-level is played", table,
                      row, range.size());
    return rows;
  }
  int first = range[0];
  int last = range[1] < 0 ? rows : range[1];
  if (first > last) {
    engine::log::Warn("{} row {}: RandomLevel [{}, {}] runs backwards; read as [{}, {}]", table, row,
                      range[0], range[1], last, first);
    std::swap(first, last);
  }
  int id = engine::Runtime::Current().random().Range(first, last + 1);
  if (id < 1 || id > rows) {
    int held = std::clamp(id, 1, rows);
    engine::log::Warn(
        "{} row {}: sub-level {} of RandomLevel [{}, {}] is outside the SubLevel table ({} rows); "
        "sub-level {} is played",
        table, row, id, range[0], range[1], rows, held);
    return held;
  }
  return id;
}

}  // namespace module_spawn
