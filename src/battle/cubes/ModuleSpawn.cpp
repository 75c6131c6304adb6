/*
 * Builds the cubes of one wall module and works out in advance how many cubes of each template a
 * set of modules can require. Spawn and AddNeeds walk the same grids and pick templates by the
 * same two rules, the progress cube and the shared template for low ids, so a change to either
 * rule has to be made in both or the counts stop matching what falls. DrawSubLevel and
 * SubLevelModules likewise read a range in the same way, one drawing an id and the other listing
 * the modules behind each id that could be drawn.
 */
#include "battle/cubes/ModuleSpawn.h"

#include <algorithm>

#include "battle/cubes/CommonLevelHelp.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/CubeObject.h"
#include "battle/cubes/ILevelHelp.h"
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

// The row is found by position alone, id 1 being element 0, so the Cube table has to stay in id
// order without gaps.
const CubeStruct* CubeRow(int id) {
  const auto& cubes = G::cubeJson();
  if (id < 1 || id > static_cast<int>(cubes.size())) return nullptr;
  return &cubes[static_cast<std::size_t>(id - 1)];
}

// `cubes` should come in empty, since whatever it already holds is handed to the manager along
// with this module's cubes.
bool Spawn(CubeManager& mgr, int modIndex, bool reverse, const ModuleRules& rules, int moduleNumber,
           std::vector<CubeObject*>& cubes, std::vector<LevelModConfig::Row>& mirror) {
  if (modIndex < 0 || modIndex >= LevelModConfig::kCount) {
    engine::log::Warn("module id {} does not exist; nothing falls for it", modIndex + 1);
    return false;
  }
  LevelModConfig::Grid grid = LevelModConfig::configList[static_cast<std::size_t>(modIndex)];
  if (reverse) {
    GameDataHelper::Instance().GetReverseLevelMod(grid, mirror);
    grid = LevelModConfig::Grid(mirror);
  }
  const int rows = static_cast<int>(grid.size());
  for (int r = 0; r < rows; ++r) {
    // A module of 4 rows gets 3 progress cubes, in rows 0 to 2. They carry no HP and are not given
    // a module or row index here.
    if (rules.progressCubes && r != rows - 1)
      if (auto* progress = mgr.SpawnNewCube<CubeObject>(kProgressCube)) {
        progress->OnInit(CubeArg{0, kProgressColumn, r});
        cubes.push_back(progress);
      }
    const LevelModConfig::Row& row = grid[static_cast<std::size_t>(r)];
    std::array<int, 5> order = CommonLevelHelp::RandomColumns();
    // `hp` is indexed by column, not by position in `order`, which is why the loop below reads it
    // with `col`.
    std::array<float, 5> hp = CommonLevelHelp::RowHp(row, order, rules.subRate, rules.budgetShare);
    for (int col : order) {
      int id = row[static_cast<std::size_t>(col)];
      if (id == -1) continue;
      const CubeStruct* c = CubeRow(id);
      // -1 is an ordinary empty cell and was skipped silently above; 0 or an id past the table's
      // end gets here, and costs only its own cell.
      if (!c) {
        engine::log::Warn("module {} names cube id {}, which the Cube table lacks", modIndex + 1, id);
        continue;
      }
      std::string_view path = c->PrefabeName;
      // CubeRow has already turned away ids below 1, so the upper limit is the only test needed.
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
  // Emptied for the next module; clearing a vector keeps its capacity, so the scratch list is not
  // reallocated each time.
  cubes.clear();
  return true;
}

// Results merge into `needs` by maximum, not by sum, so calls with different rules can share one
// list. Modules are only treated as following one another within a single call.
void AddNeeds(std::span<const int> moduleIds, const ModuleRules& rules, std::vector<CubeNeed>& needs) {
  // Per template and module: its count in each row.
  struct Count {
    std::string_view path;
    std::vector<std::vector<int>> rows;  // by module, by row
  };
  std::vector<Count> counts;
  std::vector<int> lengths;
  for (int modId : moduleIds) {
    if (modId < 1 || modId > LevelModConfig::kCount) continue;
    const LevelModConfig::Grid& grid = LevelModConfig::configList[static_cast<std::size_t>(modId - 1)];
    const int rows = static_cast<int>(grid.size());
    // `m` counts the modules accepted so far, not the place in `moduleIds`, because skipped ids
    // leave no entry in `lengths`.
    const std::size_t m = lengths.size();
    lengths.push_back(rows);
    auto add = [&](std::string_view path, int r) {
      auto it = std::find_if(counts.begin(), counts.end(), [&](const Count& c) { return c.path == path; });
      if (it == counts.end()) {
        counts.push_back(Count{path, {}});
        it = counts.end() - 1;
      }
      // A template may first turn up in a later module: seen first at m = 2, it gets empty lists
      // for modules 0 and 1. `m` never falls, so this never cuts off earlier counts.
      it->rows.resize(m + 1);
      it->rows[m].resize(static_cast<std::size_t>(rows), 0);
      ++it->rows[m][static_cast<std::size_t>(r)];
    };
    for (int r = 0; r < rows; ++r) {
      if (rules.progressCubes && r != rows - 1) add(kProgressCube, r);
      for (int id : grid[static_cast<std::size_t>(r)]) {
        const CubeStruct* c = id == -1 ? nullptr : CubeRow(id);
        if (!c) continue;
        std::string_view path = c->PrefabeName;
        if (!rules.numberedTemplate.empty() && id <= kLastNumberedId) path = rules.numberedTemplate;
        add(path, r);
      }
    }
  }
  for (Count& c : counts) {
    // Templates missing from the final modules are padded here, so that `c.rows[m]` below exists
    // for each module.
    c.rows.resize(lengths.size());
    int inModule = 0;
    for (const auto& rowCounts : c.rows) {
      int n = 0;
      for (int k : rowCounts) n += k;
      inModule = std::max(inModule, n);
    }
    // tail[k - 1]: the most in the last k rows of the stream.
    std::vector<int> tail(CubeNeed::kTailRows, 0);
    // Modules may follow each other in any order and repeat, so the worst last k rows are those of
    // some final module plus the worst tail of what came before it, already known from a smaller
    // k. With a single module whose two rows hold 3 and then 1 of a template, k = 1 gives 1, k = 2
    // gives 4, and k = 3 gives 4 + tail[0] = 5.
    for (int k = 1; k <= CubeNeed::kTailRows; ++k) {
      int most = 0;
      for (std::size_t m = 0; m < lengths.size(); ++m) {
        const int len = lengths[m];
        const int take = std::min(k, len);
        int n = 0;
        const auto& rowCounts = c.rows[m];
        for (int r = len - take; r < len; ++r)
          if (static_cast<std::size_t>(r) < rowCounts.size()) n += rowCounts[static_cast<std::size_t>(r)];
        // An empty module takes no rows and would read tail[k - 1], the very entry being worked
        // out, so it adds nothing.
        if (take < k && len > 0) n += tail[static_cast<std::size_t>(k - take - 1)];
        most = std::max(most, n);
      }
      tail[static_cast<std::size_t>(k - 1)] = most;
    }
    auto it = std::find_if(needs.begin(), needs.end(), [&](const CubeNeed& n) { return n.path == c.path; });
    if (it == needs.end()) {
      needs.push_back(CubeNeed{std::string(c.path), 0, std::vector<int>(CubeNeed::kTailRows, 0)});
      it = needs.end() - 1;
    }
    it->mostInModule = std::max(it->mostInModule, inModule);
    for (int k = 0; k < CubeNeed::kTailRows; ++k)
      it->mostInTail[static_cast<std::size_t>(k)] =
          std::max(it->mostInTail[static_cast<std::size_t>(k)], tail[static_cast<std::size_t>(k)]);
  }
}

// Computed on the first call and kept, so it relies on the module table not changing afterwards.
std::size_t MostRows() {
  static const std::size_t rows = [] {
    std::size_t most = 0;
    for (const auto& grid : LevelModConfig::configList) most = std::max(most, grid.size());
    return most;
  }();
  return rows;
}

std::size_t MostCubes() {
  static const std::size_t cubes = [] {
    std::size_t most = 0;
    for (const auto& grid : LevelModConfig::configList) {
      // Starts with one progress cube for each row, although Spawn leaves the last row without
      // one, so the figure is an upper bound: 4 rows with 12 filled cells count as 16 where Spawn
      // makes at most 15.
      std::size_t n = grid.size();
      for (const auto& row : grid)
        n += static_cast<std::size_t>(std::count_if(row.begin(), row.end(), [](int id) { return id != -1; }));
      most = std::max(most, n);
    }
    return most;
  }();
  return cubes;
}

// An id outside the table adds nothing. Modules stay in the order they are first met, including
// those already in the list.
void SubLevelModules(int subLevelId, std::vector<int>& moduleIds) {
  const auto& subLevels = G::subLevelJson();
  if (subLevelId < 1 || subLevelId > static_cast<int>(subLevels.size())) return;
  for (int modId : subLevels[static_cast<std::size_t>(subLevelId - 1)].Levels)
    if (std::find(moduleIds.begin(), moduleIds.end(), modId) == moduleIds.end()) moduleIds.push_back(modId);
}

void SubLevelModules(std::span<const int> range, std::vector<int>& moduleIds) {
  const int rows = static_cast<int>(G::subLevelJson().size());
  if (rows == 0) return;
  int first = range.size() >= 1 ? range[0] : rows;
  int last = range.size() >= 2 ? (range[1] < 0 ? rows : range[1]) : rows;
  // A range of fewer than two numbers means the last sub-level alone, matching what DrawSubLevel
  // plays for it.
  if (range.size() < 2) first = rows;
  if (first > last) std::swap(first, last);
  // Holding both ends gives the same ids as DrawSubLevel holding its result: with 10 rows, [8, 12]
  // becomes 8 to 10 and [12, 15] becomes just 10.
  first = std::clamp(first, 1, rows);
  last = std::clamp(last, 1, rows);
  for (int id = first; id <= last; ++id) SubLevelModules(id, moduleIds);
}

// Returns 0 only when the table is empty; ids start at 1, so callers can take 0 as nothing to
// play.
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
  // One is added because the upper bound of Range is left out, while `last` itself may be drawn.
  int id = engine::Runtime::Current().random().Range(first, last + 1);
  if (id < 1 || id > rows) {
    // The id is held after the draw, so outside ids pile up on the edge: with 10 rows and [8, 12],
    // the draws 10, 11 and 12 all play sub-level 10.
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
