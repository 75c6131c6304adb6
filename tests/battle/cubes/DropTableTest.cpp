// The drop tables: cumulative shares in single precision, the (t + 1)-in-100 drop test, the entry
// pick, and the three strategies over the shipped tables.
#include <gtest/gtest.h>

#include <vector>

#include "battle/cubes/GameItemHelp.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "support/ScriptedRandom.h"

namespace {

using G = GameGlobalData;

// One row of the build test. ids and weights are parallel lists, and cumulative holds the running
// total expected for the id at the same index.
struct BuildCase {
  const char* name;
  std::vector<int> ids;
  std::vector<int> weights;
  std::vector<int> cumulative;  // empty: no table
};

class DropTableBuild : public ::testing::TestWithParam<BuildCase> {};

TEST_P(DropTableBuild, TakesEachShareToTheNextWholeNumber) {
  const auto& c = GetParam();
  auto table = drop_table::Build(c.ids, c.weights);
  // This has to be an ASSERT: the loop below indexes c.cumulative by the table's size, so a
  // mismatch must end the test before the loop runs.
  ASSERT_EQ(table.size(), c.cumulative.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].id, c.ids[i]) << i;
    EXPECT_EQ(table[i].weight, c.cumulative[i]) << i;
  }
}

// Each share is weight / sum * 100 rounded up, then added to the running total. Three equal
// weights give 33.3, so 34, and the totals 34, 68, 102; seven give 14.3, so 15, ending at 105. The
// last total can therefore pass 100. A zero weight repeats the total before it. In
// ExtraWeightsIgnored the 98 has no id and stays out of the sum, otherwise the shares would be 1
// and 1 instead of 50 and 50.
INSTANTIATE_TEST_SUITE_P(
    Weights, DropTableBuild,
    ::testing::Values(BuildCase{"Thirds", {7, 8, 9}, {1, 1, 1}, {34, 68, 102}},
                      BuildCase{"ZeroInTheMiddle", {1, 2, 3}, {50, 0, 50}, {50, 50, 100}},
                      BuildCase{"ZeroFirst", {4, 5}, {0, 3}, {0, 100}},
                      BuildCase{"LevelOneCommon",
                                {1, 2, 3, 5, 6, 7, 8, 9},
                                {45, 12, 6, 8, 8, 7, 4, 10},
                                {45, 57, 63, 71, 79, 86, 90, 100}},
                      BuildCase{"SeventhsRoundUp",
                                {1, 2, 3, 4, 5, 6, 7},
                                {1, 1, 1, 1, 1, 1, 1},
                                {15, 30, 45, 60, 75, 90, 105}},
                      BuildCase{"NoIds", {}, {}, {}}, BuildCase{"WeightsSumToZero", {1, 2}, {0, 0}, {}},
                      BuildCase{"FewerWeightsThanIds", {1, 2, 3}, {5, 5}, {}},
                      BuildCase{"ExtraWeightsIgnored", {1, 2}, {1, 1, 98}, {50, 100}}),
    [](const auto& p) { return std::string(p.param.name); });

// Every first draw of 0..99 once, each followed by a second draw of 0: how many drop.
int DropsInHundred(double rate) {
  // The single entry reaches 100, so the second draw of 0 is bound to pick it. A result of -1 can
  // then come only from the chance test, which is what is being counted.
  ScriptedRandom dice;
  std::vector<GameItemRate> table{{1, 100}};
  int drops = 0;
  for (int first = 0; first < 100; ++first) {
    dice.next = {first, 0};
    if (drop_table::Draw(rate, table, dice) != -1) ++drops;
  }
  return drops;
}

// A rate passes for draws from 0 up to the whole part of rate * 100. For 0.0602 that is 6, so the
// seven draws 0..6 drop. The extra one means that even a rate of 0 drops once in a hundred, and
// that 0.99 already drops on every draw.
TEST(DropTableDraw, DropsOnThresholdPlusOneDrawsInAHundred) {
  struct Case {
    double rate;
    int drops;
  };
  for (auto c : {Case{0, 1}, Case{0.005, 1}, Case{0.0602, 7}, Case{0.5, 51}, Case{0.9, 91}, Case{0.99, 100},
                 Case{0.995, 100}, Case{1, 100}})
    EXPECT_EQ(DropsInHundred(c.rate), c.drops) << c.rate;
}

TEST(DropTableDraw, TheSecondDrawPicksTheFirstEntryReachingIt) {
  auto thirds = drop_table::Build(std::vector<int>{7, 8, 9}, std::vector<int>{1, 1, 1});
  auto middleless = drop_table::Build(std::vector<int>{1, 2, 3}, std::vector<int>{50, 0, 50});
  struct Case {
    const std::vector<GameItemRate>* table;
    std::vector<int> counts;  // per entry, over second draws 0..99
  };
  for (const auto& c : {Case{&thirds, {35, 34, 31}}, Case{&middleless, {51, 0, 49}}}) {
    std::vector<int> counts(c.table->size(), 0);
    ScriptedRandom dice;
    for (int r = 0; r < 100; ++r) {
      dice.next = {0, r};
      int id = drop_table::Draw(1.0, *c.table, dice);
      for (std::size_t i = 0; i < c.table->size(); ++i)
        if ((*c.table)[i].id == id) ++counts[i];
    }
    EXPECT_EQ(counts, c.counts);
  }
}

TEST(DropTableDraw, AnEmptyTableDropsNothingEvenWhenTheChancePasses) {
  ScriptedRandom dice;
  dice.next = {0, 0};
  EXPECT_EQ(drop_table::Draw(1.0, {}, dice), -1);
}

class DropStrategies : public ::testing::Test {
 protected:
  // The tables and level settings are static state shared between tests, so they are reset before
  // loading and again in TearDown, which keeps one test's levelID from reaching the next.
  void SetUp() override {
    G::ResetForTests();
    G::LoadTables();
  }
  void TearDown() override { G::ResetForTests(); }
  engine::Runtime runtime_;
};

std::vector<int> Weights(const std::vector<GameItemRate>& table) {
  std::vector<int> out;
  for (const auto& e : table) out.push_back(e.weight);
  return out;
}

TEST_F(DropStrategies, TheNormalLevelBuildsBothColumnsOfTheCurrentRow) {
  // The row has to be chosen before OnInit, which builds the tables from the current one.
  G::levelID = 0;
  GameItemHelp help;
  help.OnInit();
  EXPECT_EQ(Weights(help._commonRates), (std::vector<int>{45, 57, 63, 71, 79, 86, 90, 100}));
  const LevelStruct& row = G::levelJson()[0];
  EXPECT_EQ(Weights(help._giftRates), Weights(drop_table::Build(row.Item2ID, row.Item2Weight)));
  // Comparing with a fresh build would also pass if both sides were empty; the size check rules
  // that out.
  EXPECT_EQ(help._giftRates.size(), row.Item2ID.size());
}

TEST_F(DropStrategies, OnlyTypesZeroAndOneDropAndTheGoldLevelOnlyForGifts) {
  GameItemHelp normal;
  GoldGameItemHelp gold;
  EndlessItemHelp endless;
  for (IGameItemHelp* h : std::initializer_list<IGameItemHelp*>{&normal, &gold, &endless}) h->OnInit();
  for (int type : {-1, 2, 5}) {
    EXPECT_EQ(normal.GetDropID(type), -1) << type;
    EXPECT_EQ(gold.GetDropID(type), -1) << type;
    EXPECT_EQ(endless.GetDropID(type), -1) << type;
  }
  EXPECT_EQ(gold.GetDropID(0), -1);
  EXPECT_TRUE(gold._giftRates.size() == G::goldLevelJson()[0].ItemID.size());
}

TEST_F(DropStrategies, TheEndlessRunUsesRowZeroUntilRefreshed) {
  ASSERT_GT(G::endlessJson().size(), 3u);
  EndlessItemHelp help;
  help.OnInit();
  const auto& row0 = G::endlessJson()[0];
  const auto& row3 = G::endlessJson()[3];
  EXPECT_EQ(help._index, 0);
  EXPECT_EQ(Weights(help._commonRates), Weights(drop_table::Build(row0.ItemIDs1, row0.ItemWeight1)));
  help.Refresh(3);
  EXPECT_EQ(help._index, 3);
  EXPECT_EQ(Weights(help._commonRates), Weights(drop_table::Build(row3.ItemIDs1, row3.ItemWeight1)));
  EXPECT_EQ(Weights(help._giftRates), Weights(drop_table::Build(row3.ItemIDs2, row3.ItemWeight2)));
}

// Moving on to a row happens while the run plays: each row's tables are written over the storage
// taken at the start, whatever the order of the rows, and come out as a fresh build would.
TEST_F(DropStrategies, TheEndlessRunRefillsItsTablesInPlace) {
  const auto& rows = G::endlessJson();
  ASSERT_GT(rows.size(), 1u);
  EndlessItemHelp help;
  help.OnInit();
  // Taken after OnInit, once the storage exists. An unchanged data() pointer later shows that a
  // refresh did not reallocate.
  const GameItemRate* common = help._commonRates.data();
  const GameItemRate* gift = help._giftRates.data();
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t k = 0; k < rows.size(); ++k) {
      // The first pass climbs the rows and the second descends, so a longer row gets to follow a
      // shorter one whichever way the table is sorted.
      const int index = static_cast<int>(pass == 0 ? k : rows.size() - 1 - k);
      help.Refresh(index);
      const auto& row = rows[static_cast<std::size_t>(index)];
      EXPECT_EQ(help._commonRates, drop_table::Build(row.ItemIDs1, row.ItemWeight1)) << index;
      EXPECT_EQ(help._giftRates, drop_table::Build(row.ItemIDs2, row.ItemWeight2)) << index;
      EXPECT_EQ(help._commonRates.data(), common) << index;
      EXPECT_EQ(help._giftRates.data(), gift) << index;
    }
}

// Four entries shrink to two: weights 1 and 3 give shares 25 and 75, hence totals 25 and 100, with
// nothing left of the old entries. Weights that sum to zero must empty the table instead of
// leaving the previous one in place.
TEST(DropTableBuildInPlace, OverwritesWhatTheTableHeld) {
  std::vector<GameItemRate> table{{1, 10}, {2, 20}, {3, 30}, {4, 40}};
  const GameItemRate* storage = table.data();
  drop_table::Build(std::vector<int>{7, 8}, std::vector<int>{1, 3}, table);
  EXPECT_EQ(table, (std::vector<GameItemRate>{{7, 25}, {8, 100}}));
  EXPECT_EQ(table.data(), storage);
  drop_table::Build(std::vector<int>{7, 8}, std::vector<int>{0, 0}, table);
  EXPECT_TRUE(table.empty());
}

}  // namespace
