/*
 * Turns the weight columns of the level, gold level and endless rows into cumulative percentage
 * tables and draws pickup ids from them. A strategy fills its tables in OnInit, the endless one
 * again in Refresh; GetDropID then goes by cube type to a draw that pairs a stored table with a
 * rate read from the row at that moment. The tables must be built before the first draw, since an
 * empty one drops nothing. The draws use the current runtime's random generator, so a runtime must
 * exist.
 */
#include "battle/cubes/GameItemHelp.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Random.h"

using G = GameGlobalData;

namespace drop_table {

std::vector<GameItemRate> Build(std::span<const int> ids, std::span<const int> weights) {
  std::vector<GameItemRate> table;
  Build(ids, weights, table);
  return table;
}

// Three ids of weight 1 get a share of 33.3 each, rounded up to 34, so the totals are 34, 68 and
// 102. Draw then gives the first id 35 of the 100 numbers (0 to 34), the second 34 and the third
// 31. A zero weight after a positive one repeats the total before it and is never picked.
void Build(std::span<const int> ids, std::span<const int> weights, std::vector<GameItemRate>& table) {
  // Cleared before the checks, so a refused row leaves an empty table and not the entries of the
  // row before.
  table.clear();
  if (weights.size() < ids.size()) return;
  // Weights beyond the last id stay out of the sum; counting them would keep the final total below
  // 100.
  int sum = std::accumulate(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(ids.size()), 0);
  if (sum <= 0) return;
  table.reserve(ids.size());
  int c = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    float share = static_cast<float>(weights[i]) * 100.0f / static_cast<float>(sum);
    c += static_cast<int>(std::ceil(share));
    table.push_back({ids[i], c});
  }
}

int Draw(double rate, std::span<const GameItemRate> table, engine::Random& random) {
  // The rate is a fraction: 0.25 gives 25 and passes draws 0 to 25. A rate of 1 passes every draw,
  // a rate of -1 none.
  auto threshold = static_cast<int>(std::trunc(rate * 100.0));
  if (threshold < random.Range(0, 100)) return -1;
  int r = random.Range(0, 100);
  for (const GameItemRate& entry : table)
    if (entry.weight >= r) return entry.id;
  // An empty table ends here, after both random numbers have been drawn.
  return -1;
}

}  // namespace drop_table

namespace {

engine::Random& Dice() {
  return engine::Runtime::Current().random();
}

// Builds `into` from a table row; a row whose weights do not fit its ids says so once per build,
// with the table and the row.
void BuildFromRow(const char* table, int row, const std::vector<int>& ids, const std::vector<int>& weights,
                  std::vector<GameItemRate>& into) {
  drop_table::Build(ids, weights, into);
  // A row without ids is valid: its table is empty and no warning is logged.
  if (into.empty() && !ids.empty())
    engine::log::Warn(std::string("drop table ") + table + " row " + std::to_string(row) +
                      ": the weights do not fit the ids; nothing drops from it");
}

const EndlessLevelStruct* EndlessRow(int index) {
  const auto& rows = G::endlessJson();
  // The sign is tested before the cast below, which would turn a negative index into a huge one.
  if (index < 0 || index >= static_cast<int>(rows.size())) {
    engine::log::Error("drop table Json/EndlessLevel has no row " + std::to_string(index));
    return nullptr;
  }
  return &rows[static_cast<std::size_t>(index)];
}

}  // namespace

void GameItemHelp::OnInit() {
  SetCommonCubeWeight();
  SetItemCubeWeight();
}

void GameItemHelp::SetCommonCubeWeight() {
  const LevelStruct& row = GameDataHelper::Instance().GetCurLevelStruct();
  BuildFromRow("Json/Level", row.ID, row.Item1ID, row.Item1Weight, _commonRates);
}

void GameItemHelp::SetItemCubeWeight() {
  const LevelStruct& row = GameDataHelper::Instance().GetCurLevelStruct();
  BuildFromRow("Json/Level", row.ID, row.Item2ID, row.Item2Weight, _giftRates);
}

int GameItemHelp::GetDropID(int type) {
  if (type == 0) return GetCommonDropID();
  if (type == 1) return GetGiftDropID();
  return -1;
}

int GameItemHelp::GetCommonDropID() {
  return drop_table::Draw(GameDataHelper::Instance().GetCurLevelStruct().Item1Rate, _commonRates, Dice());
}

int GameItemHelp::GetGiftDropID() {
  return drop_table::Draw(GameDataHelper::Instance().GetCurLevelStruct().Item2Rate, _giftRates, Dice());
}

void GoldGameItemHelp::OnInit() {
  const auto& rows = G::goldLevelJson();
  if (rows.empty()) return;
  BuildFromRow("Json/GoldLevel", rows[0].ID, rows[0].ItemID, rows[0].ItemWeight, _giftRates);
}

int GoldGameItemHelp::GetDropID(int type) {
  return type == 1 ? GetGiftDropID() : -1;
}

int GoldGameItemHelp::GetGiftDropID() {
  const auto& rows = G::goldLevelJson();
  return rows.empty() ? -1 : drop_table::Draw(rows[0].ItemRate, _giftRates, Dice());
}

void EndlessItemHelp::OnInit() {
  std::size_t common = 0, gift = 0;
  for (const EndlessLevelStruct& row : G::endlessJson()) {
    common = std::max(common, row.ItemIDs1.size());
    gift = std::max(gift, row.ItemIDs2.size());
  }
  _commonRates.reserve(common);
  _giftRates.reserve(gift);
  SetCommonCubeWeight(0);
  SetItemCubeWeight(0);
}

// Tables and index move together because a draw takes its weights from the tables and its rate
// from the row at _index. An index outside the rows keeps the old tables but is still stored, so
// draws log an error and return -1 until a valid index comes.
void EndlessItemHelp::Refresh(int index) {
  SetCommonCubeWeight(index);
  SetItemCubeWeight(index);
  _index = index;
}

void EndlessItemHelp::SetCommonCubeWeight(int index) {
  if (const auto* row = EndlessRow(index))
    BuildFromRow("Json/EndlessLevel", row->ID, row->ItemIDs1, row->ItemWeight1, _commonRates);
}

void EndlessItemHelp::SetItemCubeWeight(int index) {
  if (const auto* row = EndlessRow(index))
    BuildFromRow("Json/EndlessLevel", row->ID, row->ItemIDs2, row->ItemWeight2, _giftRates);
}

int EndlessItemHelp::GetDropID(int type) {
  if (type == 0) return GetCommonDropID();
  if (type == 1) return GetGiftDropID();
  return -1;
}

int EndlessItemHelp::GetCommonDropID() {
  const auto* row = EndlessRow(_index);
  return row ? drop_table::Draw(row->ItemRate1, _commonRates, Dice()) : -1;
}

int EndlessItemHelp::GetGiftDropID() {
  const auto* row = EndlessRow(_index);
  return row ? drop_table::Draw(row->ItemRate2, _giftRates, Dice()) : -1;
}
