#pragma once
// Laying out one cube-wall module, shared by the wall spawners (normal level, gold level, endless
// run): the grid (mirrored for a mirrored battle), rows from the first to the last, the five
// columns of each row in random order, empty cells skipped, the HP of each cell from the row's
// budget, every cube added to the manager in one call. The kinds differ only in the rules below.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelModConfig.h"

class CubeObject;
class CubeManager;
struct CubeNeed;
struct CubeStruct;

struct ModuleRules {
  // The HP scale of the sub-level.
  float subRate = 1;
  // A progress cube rides in each row but the last (the normal level's progress bar).
  bool progressCubes = true;
  // The row's HP budget is n x subRate x this, n the HpType-0 cells of the row.
  float budgetShare = 0.5f;
  // When set, the numbered ids 1 to 6 all spawn this template (the gold level's gold cube); their
  // HP still follows their own Cube row.
  std::string_view numberedTemplate;
};

namespace module_spawn {

// The Cube table's row of cell id `id` (1-based), or null for an id the table lacks.
const CubeStruct* CubeRow(int id);

// Spawns module `modIndex` (module id - 1) under `rules`; its cubes carry `moduleNumber`. `cubes` and
// `mirror` are the caller's scratch lists, kept so a steady battle does not reallocate them. False,
// with a warning, for a module that does not exist.
bool Spawn(CubeManager& mgr, int modIndex, bool reverse, const ModuleRules& rules, int moduleNumber,
           std::vector<CubeObject*>& cubes, std::vector<LevelModConfig::Row>& mirror);

// Adds to `needs` the cube templates of the modules `moduleIds` (ids from 1) under `rules`: for each
// template the most cubes in one module and in one row (a template already listed keeps the larger
// figures). Ids outside the module table are skipped.
void AddNeeds(std::span<const int> moduleIds, const ModuleRules& rules, std::vector<CubeNeed>& needs);
// The modules of the sub-levels `range` ([first, last] as a table row gives it; see DrawSubLevel)
// can draw, each id once, appended to `moduleIds`; quietly held inside the sub-level table.
void SubLevelModules(std::span<const int> range, std::vector<int>& moduleIds);
// The same for one sub-level id.
void SubLevelModules(int subLevelId, std::vector<int>& moduleIds);

// The most rows of a shipped module, and the most cubes one module spawns (progress cubes included).
std::size_t MostRows();
std::size_t MostCubes();

// A sub-level id drawn from a [first, last] range of a table row (both included; a negative last
// stands for the number of sub-level rows). An id outside the sub-level table, a range the wrong
// way round or a range of fewer than two numbers is held inside the table with a warning naming
// `table` and `row`, so a spawner never reads past the table.
int DrawSubLevel(std::span<const int> range, std::string_view table, int row);

}  // namespace module_spawn
