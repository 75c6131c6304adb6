// The normal level's spawner and its numbered cubes: the colour thresholds from the Cube table, the
// sprite steps, the row HP budget over fixture rows, and the spawner's waits, speeds and end.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/cubes/CommonCube.h"
#include "battle/cubes/CommonLevelHelp.h"
#include "battle/cubes/CubeColor.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/StructuralCubes.h"

namespace battle_test {
namespace {

TEST_F(BattleFixture, ColourThresholdsAreTheUpperHpOfCubeRowsOneToFour) {
  CubeColor::SetCubeColorChangeVale();
  EXPECT_FLOAT_EQ(CubeColor::cubeColorChangeVale1, 2.0f);
  EXPECT_FLOAT_EQ(CubeColor::cubeColorChangeVale2, 3.0f);
  EXPECT_FLOAT_EQ(CubeColor::cubeColorChangeVale3, 4.5f);
  EXPECT_FLOAT_EQ(CubeColor::cubeColorChangeVale4, 6.0f);
}

struct StepCase {
  float hp, subRate;
  int step;
};

TEST_F(BattleFixture, SpriteStepsFollowHpOverTheSubLevelRate) {
  CubeColor::SetCubeColorChangeVale();
  const StepCase cases[] = {
      {1.0f, 1.0f, 1},       {1.99f, 1.0f, 1},    {2.0f, 1.0f, 2},     {2.99f, 1.0f, 2},
      {3.0f, 1.0f, 3},       {4.49f, 1.0f, 3},    {4.5f, 1.0f, 4},     {100.0f, 1.0f, 4},
      {7.3226f, 6.1022f, 1}, {12.3f, 6.1022f, 2}, {27.5f, 6.1022f, 4}, {0.0f, 6.1022f, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CommonCube::SpriteStep(c.hp, c.subRate), c.step) << c.hp << " over " << c.subRate;
}

struct RowCase {
  const char* name;
  LevelModConfig::Row row;
  float subRate;
  int drawnMin, drawnMax;  // HpType-0 cubes that draw from their range
};

// Every cell of a row against the budget rule, in the order the columns were visited.
void CheckRow(const RowCase& c, const std::array<int, 5>& order, const std::array<float, 5>& hp) {
  const auto& cubes = GameGlobalData::cubeJson();
  float budget = 0;
  for (int id : c.row)
    if (id >= 1 && cubes[id - 1].HpType == 0) budget += c.subRate * 0.5f;
  const float floorHp = std::max(1.0f, c.subRate * 0.5f);
  int drawn = 0;
  for (int col : order) {
    int id = c.row[col];
    float v = hp[col];
    if (id == -1) {
      EXPECT_EQ(v, 0) << c.name << " col " << col;
      continue;
    }
    const auto& row = cubes[id - 1];
    float lo = std::max(1.0f, static_cast<float>(row.RandomHp[0]) * c.subRate);
    float hi = std::max(1.0f, static_cast<float>(row.RandomHp[1]) * c.subRate);
    if (row.HpType == 0 && budget > 1.0f) {
      EXPECT_GE(v, lo * 0.9999f) << c.name << " col " << col;
      EXPECT_LE(v, hi * 1.0001f) << c.name << " col " << col;
      budget -= v;
      ++drawn;
    } else if (row.HpType == 0) {
      EXPECT_EQ(v, floorHp) << c.name << " col " << col << ": past the budget, exactly max(1, rate x 0.5)";
    } else if (row.HpType == 1) {
      EXPECT_GE(v, lo * 0.9999f) << c.name;
      EXPECT_LE(v, hi * 1.0001f) << c.name;
    } else {
      EXPECT_EQ(v, 1.0f) << c.name << " col " << col;
    }
  }
  EXPECT_GE(drawn, c.drawnMin) << c.name;
  EXPECT_LE(drawn, c.drawnMax) << c.name;
}

TEST_F(BattleFixture, RowHpSpendsTheBudgetThenGivesTheFloor) {
  const RowCase cases[] = {
      // n = 5, budget 2.5: two draws of at least 1 bring it to 0.5 at most.
      {"five small at rate 1", {1, 1, 1, 1, 1}, 1.0f, 2, 2},
      // One draw of [24, 45] spends a budget of 25 at once: four floors of 5.
      {"five big at rate 10", {4, 4, 4, 4, 4}, 10.0f, 1, 1},
      // A budget of 1.25 lets one draw through; the floor is 1.
      {"five small at rate 0.5", {1, 1, 1, 1, 1}, 0.5f, 1, 1},
      {"border row", {-1, -1, 17, -1, -1}, 6.1f, 0, 0},
      // Bombs and items (HpType 1) draw freely and leave the budget alone; fixed cubes have 1.
      {"mixed", {1, -1, 7, 10, 11}, 10.0f, 1, 1},
      {"level one, sub-level 0", {1, 2, 1, 2, 1}, 6.1022f, 1, 5},
      {"no HpType 0", {7, 8, -1, 9, -1}, 2.0f, 0, 0},
  };
  for (const auto& c : cases)
    for (int round = 0; round < 20; ++round) {
      auto order = CommonLevelHelp::RandomColumns();
      CheckRow(c, order, CommonLevelHelp::RowHp(c.row, order, c.subRate));
    }
}

TEST_F(BattleFixture, RandomColumnsVisitEveryColumnOnceInVaryingOrder) {
  std::array<int, 5> seen{};
  for (int round = 0; round < 200; ++round) {
    auto order = CommonLevelHelp::RandomColumns();
    std::array<int, 5> count{};
    for (int c : order) ++count[c];
    EXPECT_EQ(count, (std::array<int, 5>{1, 1, 1, 1, 1}));
    ++seen[order[0]];
  }
  for (int c = 0; c < 5; ++c) EXPECT_GT(seen[c], 10) << "column " << c << " comes first sometimes";
}

class NormalLevel : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    CubeColor::SetCubeColorChangeVale();
    G::levelDynamicRate = GameDataHelper::Instance().GetLevelDynamicRate(0, 1);
    mgr = std::make_unique<CubeManager>(std::make_unique<CommonLevelHelp>(), *layer75);
    mgr->OnPlay();
    help = mgr->GetLevelHelp<CommonLevelHelp>();
  }
  void TearDown() override {
    mgr.reset();
    BattleFixture::TearDown();
  }
  // Engine frames: the manager's scene object ticks it, and new cubes start (taking their borders).
  void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  template <class T>
  int Count() const {
    int n = 0;
    for (const auto& c : mgr->cubes()) n += !c->isDirty && dynamic_cast<T*>(c.get()) != nullptr;
    return n;
  }

  struct Spawn {
    float at;
    int levelProgress;
    float speed;
  };
  // Plays the level frame by frame for `seconds`, noting each module as it is spawned and every end
  // cube that shows up.
  std::vector<Spawn> Play(float seconds, std::set<const void*>* ends = nullptr) {
    std::vector<Spawn> out;
    int seen = 0;
    for (int f = 1; f <= static_cast<int>(seconds * 60); ++f) {
      Step();
      if (ends)
        for (const auto& c : mgr->cubes())
          if (dynamic_cast<const EndCube*>(c.get())) ends->insert(c.get());
      if (help->modulesSpawned() != seen) {
        seen = help->modulesSpawned();
        out.push_back({static_cast<float>(f) / 60.0f, G::levelProgress, G::cubeMoveSpeed});
      }
    }
    return out;
  }

  std::unique_ptr<CubeManager> mgr;
  CommonLevelHelp* help = nullptr;
};

TEST_F(NormalLevel, WaitsASecondThenDropsTheFirstModule) {
  EXPECT_EQ(G::levelTotalProgress, 10);
  EXPECT_EQ(G::cubeMoveSpeed, 3.0f);
  EXPECT_FALSE(help->reverse()) << "no mirroring at or below level 30";
  Run(0.95f);
  EXPECT_TRUE(mgr->cubes().empty());
  Run(0.1f);
  ASSERT_EQ(help->modulesSpawned(), 1);
  int mod =
      GameGlobalData::subLevelJson()[GameDataHelper::Instance().GetCurLevelStruct().Level1 - 1].Levels[0];
  int rows = static_cast<int>(LevelModConfig::Get(mod).size());
  EXPECT_EQ(Count<ProgressCube>(), rows - 1) << "one progress cube per row but the border row";
  EXPECT_EQ(Count<BorderCube>(), 1);
  EXPECT_GT(Count<CommonCube>(), 0);
}

TEST_F(NormalLevel, ModulesFollowEachOtherWithThreeSecondPausesAndRisingSpeeds) {
  // Level 1: sub-levels of 3, 3 and 4 two-row modules.
  std::set<const void*> ends;
  auto spawns = Play(25, &ends);
  ASSERT_EQ(spawns.size(), 10u);
  const int stages[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
  const float speeds[] = {3, 3, 3, 4, 4, 4, 5, 5, 5, 5};
  for (std::size_t k = 0; k < spawns.size(); ++k) {
    EXPECT_EQ(spawns[k].levelProgress, stages[k]) << "module " << k;
    EXPECT_EQ(spawns[k].speed, speeds[k]) << "module " << k;
    if (k == 0) continue;
    float gap = spawns[k].at - spawns[k - 1].at;
    if (stages[k] != stages[k - 1])
      EXPECT_GE(gap, 3.0f) << "a sub-level change waits 3 s, module " << k;
    else
      EXPECT_LT(gap, 1.0f) << "the next module follows the border row, module " << k;
  }
  EXPECT_EQ(G::levelProgress, 3);
  EXPECT_EQ(G::curlevelProgress, 10.0f) << "every progress row counted once";
  EXPECT_EQ(ends.size(), 1u) << "the end cube falls once";
  EXPECT_EQ(Count<EndCube>(), 0) << "and clears itself below the screen";
}

TEST_F(NormalLevel, DuringASuperRushTheNextSubLevelFollowsAtOnceAtRushSpeed) {
  G::isSuper = true;
  G::cubeMoveSpeed = 30;
  auto spawns = Play(6);
  ASSERT_EQ(spawns.size(), 10u);
  for (std::size_t k = 1; k < spawns.size(); ++k) {
    EXPECT_LT(spawns[k].at - spawns[k - 1].at, 0.5f) << "no pause, module " << k;
    EXPECT_EQ(spawns[k].speed, 30.0f);
  }
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// Past the level table the spawner plays row maxLevel mod 100 + (rows - 100): the last 100 rows in turn.
TEST_F(BattleFixture, PastTheTableTheLevelCyclesThroughTheLastHundredRows) {
  const int rows = static_cast<int>(G::levelJson().size());
  struct Case {
    int maxLevel, row;
  };
  for (const Case& c : {Case{0, rows - 100}, Case{5, rows - 95}, Case{99, rows - 1}, Case{100, rows - 100}}) {
    G::levelID = rows;
    G::maxLevel = c.maxLevel;
    CubeManager mgr(std::make_unique<MaxLevelHelp>(), *layer75);
    mgr.OnPlay();
    auto* help = mgr.GetLevelHelp<MaxLevelHelp>();
    EXPECT_EQ(help->tempLevel(), c.row) << c.maxLevel;
    EXPECT_EQ(&help->GetLevelStruct(), &G::levelJson()[c.row]) << c.maxLevel;
    int total = 0;
    const auto& level = G::levelJson()[c.row];
    for (int s : {level.Level1, level.Level2, level.Level3})
      for (int m : G::subLevelJson()[s - 1].Levels)
        total += static_cast<int>(LevelModConfig::Get(m).size()) - 1;
    EXPECT_EQ(G::levelTotalProgress, total) << c.maxLevel;
  }
}

}  // namespace
}  // namespace battle_test
