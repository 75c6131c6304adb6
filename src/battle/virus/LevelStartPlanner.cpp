/*
 * Turns one virus level record into a finished spawn list. Plan draws a group id, checks that row,
 * has LevelDataHandle scale it to the current plane and passes the planned group to
 * CreateBattleData, which places the viruses, fills the rounds in list order, lets GenerateItem
 * mark drop carriers and only then joins the rounds. Faults found on the way are logged and leave
 * the plan's ok false. Planning also writes shared battle state in GameGlobalData: BallRedValue
 * and, through SetNeedHitCount, the number of deaths the level needs.
 */
#include "battle/virus/LevelStartPlanner.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/common/ItemDropManager.h"
#include "battle/virus/LevelDataHandle.h"
#include "core/base/GameUtils.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "data/records/VenomStruct.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

namespace {

using G = GameGlobalData;

constexpr const char* kGroupTable = "Json/VenomModuleBarrierCombine";

// Why a group row cannot be planned, or empty when it can.
std::string GroupFault(const VenomModuleBarrierCombineStruct& group) {
  if (group.RoundRate.size() < 3) return "fewer than 3 RoundRate entries";
  // A group with a BossID above 0 may list fewer than three viruses; only a group without a boss
  // is held to three.
  if (group.BossID <= 0 && group.VenomIDs.size() < 3) return "fewer than 3 VenomIDs";
  try {
    // The converted value is thrown away; the call is made only to learn whether the text parses.
    GameUtils::UnitToFloat(group.TotalHp);
  } catch (const std::invalid_argument&) {
    return "TotalHp \"" + group.TotalHp + "\" is not a number";
  }
  return {};
}

}  // namespace

const VenomModuleLevelStruct& CurVenomLevelRow() {
  const auto& rows = G::venomModuleLevelConifg();
  if (rows.empty()) throw std::out_of_range("the virus level table Json/VenomModuleLevel has no rows");
  // The empty check above must come first: with no rows the upper bound would be -1, below the
  // lower bound 0, which std::clamp does not allow. With 30 rows, an index of 30 reads row 29 and
  // a negative index reads row 0.
  const int last = static_cast<int>(rows.size()) - 1;
  return rows[std::clamp(G::venomLevelID, 0, last)];
}

int PlayedVenomLevelType(const VenomModuleLevelStruct& level) {
  if (level.Type == VenomLevelType::Common || level.Type == VenomLevelType::Boss) return level.Type;
  engine::log::Warn("virus level type {} has no level kind; playing it as a common level", level.Type);
  return VenomLevelType::Common;
}

LevelStartPlanner::LevelStartPlanner(float screenH)
    : LevelStartPlanner(engine::Runtime::Current().random(), screenH) {}

LevelStartPlanner::LevelStartPlanner(engine::Random& random, float screenH)
    : _random(random), _screenH(screenH) {}

LevelStartPlan LevelStartPlanner::Plan(int curLevel, const VenomModuleLevelStruct& level) {
  LevelStartPlan plan;
  // Set before the early returns, so even a plan that fails carries the record's bound.
  plan.showBound = level.ShowBound;
  if (level.CombineIDs.empty()) {
    engine::log::Error("virus level {} lists no wave group (CombineIDs)", curLevel + 1);
    return plan;
  }
  const int id = level.CombineIDs[_random.Range(0, static_cast<int>(level.CombineIDs.size()))];
  const auto& groups = G::venomModuleBarrierCombineConifg();
  // Group ids count from 1: id 1 reads groups[0], and 0 or anything above the row count is
  // refused.
  if (id < 1 || id > static_cast<int>(groups.size())) {
    engine::log::Error("combineJson is null:{}", id);
    return plan;
  }
  const VenomModuleBarrierCombineStruct& row = groups[id - 1];
  // The row is checked before LevelDataHandle gets it, so a malformed group never enters the
  // planning.
  if (std::string fault = GroupFault(row); !fault.empty()) {
    engine::log::Error("{} row {}: {}; the level is not started", kGroupTable, id, fault);
    return plan;
  }

  const MergeTargetStruct& plane = GameDataHelper::Instance().GetPlaneStruct(G::unlockID);
  LevelDataHandle handle(row, _random);
  handle.Init(static_cast<int>(plane.Speed), static_cast<int>(plane.Atk), curLevel);
  handle.SetRounds();
  plan.group = handle.RefreshBarrierCombineJson();
  plan.redAve = handle.RedAve();
  plan.dps = handle.Dps();
  // Written before the spawn list is built, so it keeps the new value even when CreateBattleData
  // returns nothing.
  G::BallRedValue = plan.redAve;

  auto list = CreateBattleData(plan.group, level);
  if (!list) return plan;
  plan.dataList = std::move(*list);
  plan.rounds = plan.group.Rounds;
  plan.ok = true;
  return plan;
}

std::optional<std::vector<BallVO>> LevelStartPlanner::CreateBattleData(
    const VenomModuleBarrierCombineStruct& group, const VenomModuleLevelStruct& level) {
  const std::size_t n = group.BallID.size();
  // Every listed virus needs its hit count; the directions are not read, but a plan whose lists do
  // not line up is not trusted.
  const bool uneven =
      n == 0 ? !group.HitCont.empty() || !group.Dir.empty()
             : group.HitCont.size() % n != 0 || group.Dir.size() % n != 0 || group.HitCont.size() < n;
  // With 4 ids, 8 hit counts pass as a multiple of 4 and 6 do not; an empty hit list divides
  // evenly too, which is why the size is compared as well. The separate case for n == 0 avoids a
  // remainder by zero.
  if (uneven) {
    engine::log::Error("virus plan lists do not line up: {} ids, {} hit counts, {} directions", n,
                       group.HitCont.size(), group.Dir.size());
    return std::nullopt;
  }

  const auto& rows = G::venomConifg();
  // Rounds of {2, 3, 1} take viruses 0 and 1, then 2 to 4, then 5; a seventh virus finds no room.
  std::vector<std::vector<BallVO>> rounds(group.Rounds.size());
  for (std::size_t j = 0; j < n; ++j) {
    const int id = group.BallID[j];
    float hitCount = 0;
    try {
      hitCount = GameUtils::UnitToFloat(group.HitCont[j]);
    } catch (const std::invalid_argument&) {
      engine::log::Error("virus plan hit count \"{}\" is not a number", group.HitCont[j]);
      return std::nullopt;
    }
    if (id < 1 || id > static_cast<int>(rows.size())) {
      engine::log::Error("BarrierConfigStruct data is null:{}", id);
      return std::nullopt;
    }
    const VenomStruct& v = rows[id - 1];
    const glm::vec3 pos = GetInitPos(level, static_cast<int>(j), v.DivideCount);
    G::SetNeedHitCount(v.DivideCount);
    BallVO ball = MakeBallVO(v, id, hitCount, pos, true);
    // The first round with room takes it; past all three it is dropped (its leaves stay counted).
    for (std::size_t r = 0; r < rounds.size(); ++r) {
      if (static_cast<int>(rounds[r].size()) < group.Rounds[r]) {
        rounds[r].push_back(std::move(ball));
        // The loop must end here: ball has been moved from, and a later round with room would take
        // what is left of it.
        break;
      }
    }
  }

  // Marking goes by position inside each round, so it has to happen before the rounds are joined.
  GenerateItem(rounds);
  std::vector<BallVO> list;
  for (auto& round : rounds)
    for (auto& ball : round) list.push_back(std::move(ball));
  return list;
}

glm::vec3 LevelStartPlanner::GetInitPos(const VenomModuleLevelStruct& level, int index, int divideCount) {
  const int a = _random.Range(0, static_cast<int>(level.InitPos.size()));
  // This one draw picks both the side and the height, half of the values each way. It is made for
  // a five-way splitter too, whose x is fixed at 0.
  const int b = _random.Range(0, 100);
  const bool low = b < 50;
  const float s = low ? -1.0f : 1.0f;
  const float x = a < static_cast<int>(level.InitPos.size()) ? static_cast<float>(level.InitPos[a]) : 0.0f;
  if (divideCount <= 2) return {s * x, (low ? G::BALL_INIT_Y3 : G::BALL_INIT_Y2) * _screenH, 0.0f};
  if (divideCount == 5) return {0.0f, (low ? G::BALL_INIT_Y3 : G::BALL_INIT_Y2) * _screenH, 0.0f};
  return {s * x, (low ? G::BALL_INIT_Y2 : G::BALL_INIT_Y) * _screenH, 0.0f};
}

void LevelStartPlanner::GenerateItem(std::vector<std::vector<BallVO>>& rounds) {
  // Stops at the end of the round even with drops left over: in a round of 5 with a count of 3,
  // only indexes 1 and 3 are marked.
  auto mark = [](std::vector<BallVO>& round, int count) {
    for (std::size_t i = 1; i < round.size() && count >= 1; i += 2) {
      round[i].HasItem = 1;
      --count;
    }
  };
  if (!rounds.empty() && !rounds[0].empty()) mark(rounds[0], ItemDropManager::Instance().DropItemCount(1));
  if (rounds.size() >= 2 && !rounds[1].empty()) mark(rounds[1], ItemDropManager::Instance().DropItemCount(2));
  if (rounds.size() == 3 && !rounds[2].empty()) mark(rounds[2], ItemDropManager::Instance().DropItemCount(3));
}
