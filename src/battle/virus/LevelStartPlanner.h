#pragma once
// The level start of a common virus level: draws a wave group from the level record, has it planned
// by LevelDataHandle and builds the spawn list, one BallVO per virus in three rounds, some marked to
// carry a drop. The wave spawner's state machine releases the list; the boss stage builds its list
// the same way.
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "battle/virus/LevelDataVO.h"
#include "data/records/VenomModuleBarrierCombineStruct.h"
#include "data/records/VenomModuleLevelStruct.h"

namespace engine {
class Random;
}

// The kinds of virus level a record's Type names.
namespace VenomLevelType {
constexpr int Common = 0, Reward = 1, Boss = 2;
}

// What a level start hands the state machine.
struct LevelStartPlan {
  // False when the level cannot start (no such group, a missing virus row, uneven plan lists): the
  // list is then empty and the state machine must not be started.
  bool ok = false;
  std::vector<BallVO> dataList;           // the spawn list, rounds joined in order
  std::vector<int> rounds;                // viruses per round (three entries, zeros included)
  int showBound = 0;                      // the level record's ShowBound
  float redAve = 0;                       // also written to GameGlobalData::BallRedValue
  float dps = 0;                          // the plane's firepower the group was scaled to
  VenomModuleBarrierCombineStruct group;  // the planned group
};

// The virus level record at `venomLevelID`, or the last row once the index has passed the table
// (winning the last row leaves the index at the row count). Throws std::out_of_range only when the
// table is empty.
const VenomModuleLevelStruct& CurVenomLevelRow();
// The level kind a record plays: Boss (2) stays Boss, Common (0) Common; any other type is played as
// Common with a logged warning, so a spawner always has a level to tick.
int PlayedVenomLevelType(const VenomModuleLevelStruct& level);

class LevelStartPlanner {
 public:
  // Draws from the runtime's random source; screenH is half the screen height in world units / 9.6.
  explicit LevelStartPlanner(float screenH);
  LevelStartPlanner(engine::Random& random, float screenH);

  // The level start: draws a group id from the record's CombineIDs, plans it for the plane of
  // GameGlobalData::unlockID (curLevel the 0-based level index), sets BallRedValue, adds every leaf
  // of every listed virus to NeedHitCount and builds the spawn list.
  LevelStartPlan Plan(int curLevel, const VenomModuleLevelStruct& level);

  // The spawn list of a planned group; none (after a logged error) when the group's lists are uneven
  // or a virus row is missing.
  std::optional<std::vector<BallVO>> CreateBattleData(const VenomModuleBarrierCombineStruct& group,
                                                      const VenomModuleLevelStruct& level);
  // A spawn position above the screen, mirrored at random: in the middle for a five-way splitter,
  // higher for the big ones.
  glm::vec3 GetInitPos(const VenomModuleLevelStruct& level, int index, int divideCount);
  // Marks the second, fourth, sixth ... virus of each round to carry a drop, as many as the round's
  // drop count (ItemDropManager::DropItemCount 1, 2, 3).
  void GenerateItem(std::vector<std::vector<BallVO>>& rounds);

 private:
  engine::Random& _random;
  float _screenH;
};
