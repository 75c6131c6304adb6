// The virus level planner: scaling a wave group to the plane, the three planned rounds, the spawn
// list built from them, and the per-round drops.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "battle/common/ItemDropManager.h"
#include "battle/virus/LevelDataHandle.h"
#include "battle/virus/LevelHpManager.h"
#include "battle/virus/LevelStartPlanner.h"
#include "battle/virus/ResourcePath.h"
#include "core/base/Singleton.h"
#include "data/DataFixture.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"
#include "engine/time/Random.h"

namespace {

using G = GameGlobalData;

// Hands out queued integers (held inside the asked range); the drawn value is `fallback` once the
// queue is empty.
class ScriptedRandom : public engine::Random {
 public:
  // Both arguments have defaults, so a plain ScriptedRandom answers 0 to each draw, raised to the
  // lower bound where the asked range starts above 0.
  explicit ScriptedRandom(std::deque<int> values = {}, int fallback = 0)
      : values_(std::move(values)), fallback_(fallback) {}
  // The queue is consumed before the bounds are looked at, so each call uses up one scripted
  // value, even a call with an empty range. A script therefore has to follow the exact order in
  // which the planner draws.
  int Range(int min, int maxExclusive) override {
    int v = fallback_;
    if (!values_.empty()) {
      v = values_.front();
      values_.pop_front();
    }
    // An empty range has to return here, since std::clamp is undefined when its upper bound lies
    // below its lower one. With min 0 and maxExclusive 0 the answer is 0.
    if (maxExclusive <= min) return min;
    // Out-of-range values stick to the nearest end: a fallback of 99 in the range 1 to 15 yields
    // 15, which lets a test ask for the top of each range without knowing it.
    return std::clamp(v, min, maxExclusive - 1);
  }

 private:
  std::deque<int> values_;
  int fallback_;
};

// The first levels' group: 324.8 HP split 10/35/55 over four entries of virus 1.
VenomModuleBarrierCombineStruct FirstGroup() {
  VenomModuleBarrierCombineStruct g{};
  g.Rounds = {0, 0, 0};
  g.CoinNum = 10;
  g.VenomIDs = {1, 1, 1, 1};
  // The first entry has weight 0, and the round 1 virus is taken by position from the third id,
  // not by weight.
  g.VenomWeights = {0, 40, 30, 30};
  g.TotalHp = "324.8";
  g.TotalHpNew = 324.8;
  g.HPRate1 = 1;
  // The shares are applied to the total and rounded up: 324.8 x 0.1 = 32.48 gives 33, x 0.35 =
  // 113.68 gives 114 and x 0.55 = 178.64 gives 179. The budgets can therefore add up to a little
  // more than the total.
  g.RoundRate = {0.1, 0.35, 0.55};
  return g;
}

// Varies only the ids, the weights, the HP text and the boss of the first group. TotalHpNew keeps
// 324.8, so a test that passes "9" and sees budgets of 1, 4 and 5 also shows that the budgets
// follow the text.
VenomModuleBarrierCombineStruct Group(std::vector<int> ids, std::vector<int> weights, std::string hp,
                                      int bossId = 0) {
  VenomModuleBarrierCombineStruct g = FirstGroup();
  g.VenomIDs = std::move(ids);
  g.VenomWeights = std::move(weights);
  g.TotalHp = std::move(hp);
  g.BossID = bossId;
  return g;
}

// Hit points in these tests are small whole numbers or simple fractions, which a float sum holds
// exactly, so callers may compare the result with EXPECT_EQ.
float RoundHp(const std::vector<RoundVO>& round) {
  float hp = 0;
  for (const RoundVO& v : round) hp += v.hp;
  return hp;
}

// A listed virus carries its row's values (scaled by its split count) and nothing of a split.
void ExpectListed(const BallVO& b, int id) {
  // Virus ids count from 1 while the table counts from 0. There is no bounds check, so the tables
  // must be in place and the id must have a row.
  const VenomStruct& row = G::venomConifg()[id - 1];
  EXPECT_EQ(b.BallID, id);
  EXPECT_EQ(b.Type, row.Type);
  EXPECT_EQ(b.DivideCount, row.DivideCount);
  EXPECT_EQ(b.DivideID, row.DivideID);
  EXPECT_EQ(b.Scale, static_cast<float>(row.DivideCount));
  // The cast puts the row's value into float precision before the exact comparison; a decimal such
  // as 2.8 held as a double would not equal its float copy.
  EXPECT_EQ(b.MoveSpeed, static_cast<float>(row.MoveSpeed));
  EXPECT_EQ(b.RatateSpeed, static_cast<float>(row.RotateSpeed));
  EXPECT_EQ(b.ShowValue, row.ShowValue);
  EXPECT_EQ(b.HitEffect, static_cast<float>(row.HitEffect));
  EXPECT_EQ(b.BombScale, static_cast<float>(row.BombScale));
  EXPECT_EQ(b.Shake, static_cast<float>(row.Shake));
  EXPECT_EQ(b.DivideValue, 0);
  EXPECT_EQ(b.Dir, 0);
  EXPECT_EQ(b.ChildFlag, 0);
  EXPECT_FALSE(b.isLaserHit);
  EXPECT_TRUE(b.CoinDatas.empty());
}

// The planner takes the level and the failure count from static fields, so they are reset on both
// sides of each test. A leftover failure count would change caps and budgets in the next one.
class PlannerTest : public ::testing::Test {
 protected:
  void SetUp() override { G::ResetForTests(); }
  void TearDown() override { G::ResetForTests(); }
};

// ---- scaling ---------------------------------------------------------------------------------

struct ScaleCase {
  int level;  // 1-based level number
  int fails;
  // Factor per round for the upper end of the hit range, applied to the reference hit count and
  // rounded up: 21.6 x 0.6 = 12.96 gives 13, 21.6 x 0.65 = 14.04 gives 15.
  std::array<float, 3> maxRates;
  // Limit per round that the filling loop compares with the number of viruses; rounds 2 and 3 stop
  // once they hold more than this, so a cap of 4 yields 5 viruses.
  std::array<int, 3> caps;
  // Group total after the easing for failures, before it is split into rounds.
  float totalHp;
  std::array<float, 3> budgets;
  std::array<RoundHpRangeVO, 3> ranges;
};

// Each row pins one combination of level band and failure count, with levels such as 4 and 5, 9
// and 10, and 19 and 20 on either side of a change. The easing starts with the second failure:
// factor 1 for 0 or 1, 0.93 for 2 (324.8 x 0.93 = 302.064), then one more power per failure down
// to the floor.
TEST_F(PlannerTest, InitScalesTheGroupToLevelFailuresAndPlane) {
  // Plane 1 of the shipped tables: Speed 8, Atk 1, so dps 8 and the reference hit count 8 x 2.7.
  const std::array<RoundHpRangeVO, 3> early{{{2, 13}, {1, 15}, {5, 16}}};
  const std::array<RoundHpRangeVO, 3> mid{{{2, 13}, {1, 17}, {5, 26}}};
  const std::array<RoundHpRangeVO, 3> late{{{2, 41}, {1, 33}, {5, 44}}};
  // 21.6f x 2.5f is 54 in single precision (55 in double).
  const std::array<RoundHpRangeVO, 3> last{{{2, 41}, {1, 44}, {5, 54}}};
  const ScaleCase cases[] = {
      {1, 0, {0.6f, 0.65f, 0.7f}, {4, 4, 8}, 324.8f, {33, 114, 179}, early},
      {4, 1, {0.6f, 0.65f, 0.7f}, {4, 4, 8}, 324.8f, {33, 114, 179}, early},
      // 0.93^2 = 0.8649 after the third failure: 280.92 HP.
      {1, 3, {0.6f, 0.65f, 0.7f}, {4, 4, 8}, 280.91952f, {29, 99, 155}, early},
      {5, 0, {0.6f, 0.75f, 1.2f}, {12, 17, 22}, 324.8f, {33, 114, 179}, mid},
      {9, 1, {0.6f, 0.75f, 1.2f}, {18, 23, 28}, 324.8f, {33, 114, 179}, mid},
      {10, 2, {1.88f, 1.5f, 2.0f}, {16, 21, 26}, 302.064f, {31, 106, 167}, late},
      {19, 3, {1.88f, 1.5f, 2.0f}, {14, 19, 24}, 280.91952f, {29, 99, 155}, late},
      // The easing stops at 0.8 (0.93^4 = 0.748).
      {20, 5, {1.88f, 2.0f, 2.5f}, {12, 17, 22}, 259.84f, {26, 91, 143}, last},
      // 0.93^3 = 0.8044 is still above the floor.
      {30, 4, {1.88f, 2.0f, 2.5f}, {12, 17, 22}, 261.2551f, {27, 92, 144}, last},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", fails " + std::to_string(c.fails));
    // The table speaks of level numbers from 1, the globals of indexes from 0. The failure count
    // is no argument of Init, so it has to be in its global before planning begins.
    G::venomLevelID = c.level - 1;
    G::levelFailCount = c.fails;
    ScriptedRandom random;
    LevelDataHandle handle(FirstGroup(), random);
    handle.Init(8, 1, c.level - 1);
    EXPECT_EQ(handle.MaxRates(), c.maxRates);
    EXPECT_EQ(handle.VenomMaxRound(), c.caps);
    EXPECT_FLOAT_EQ(handle.Dps(), 8.0f);
    // Compared exactly, unlike the dps, because the last bit matters: it decides whether the
    // product with 2.5 rounds up to 54 or to 55.
    EXPECT_EQ(handle.RedAve(), 8.0f * 2.7f);
    EXPECT_NEAR(handle.TotalHp(), c.totalHp, 1e-3);
    // The sizes are asserted, not just expected, because the loop below indexes both lists and
    // would read past a shorter one.
    ASSERT_EQ(handle.RoundHps().size(), 3u);
    ASSERT_EQ(handle.RoundHpRanges().size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(handle.RoundHps()[i], c.budgets[i]) << "round " << i + 1;
      EXPECT_EQ(handle.RoundHpRanges()[i].minHp, c.ranges[i].minHp) << "round " << i + 1;
      EXPECT_EQ(handle.RoundHpRanges()[i].maxHp, c.ranges[i].maxHp) << "round " << i + 1;
    }
  }
}

TEST_F(PlannerTest, PlaneFirepowerCountsFastPlanesHalf) {
  // Speed above 50 counts half beyond 50, above 100 it is 75.
  const struct {
    // Worked out: 80 x 2 counts as (50 + 30 / 2) x 2 = 130, and 120 x 2 as 75 x 2 = 150. A speed
    // of exactly 50 still counts in full, 50 x 3 = 150.
    int speed, power;
    float dps;
  } cases[] = {{8, 1, 8}, {50, 3, 150}, {80, 2, 130}, {120, 2, 150}};
  for (const auto& c : cases) {
    ScriptedRandom random;
    LevelDataHandle handle(FirstGroup(), random);
    handle.Init(c.speed, c.power, 0);
    EXPECT_FLOAT_EQ(handle.Dps(), c.dps) << c.speed << " x " << c.power;
    EXPECT_FLOAT_EQ(handle.RedAve(), c.dps * 2.7f);
  }
}

// ---- planning --------------------------------------------------------------------------------

TEST_F(PlannerTest, FirstLevelPlansOneFiveAndNineViruses) {
  // The sizes hold for any seed because the budgets cannot run out first: round 2 reaches at most
  // 1 + 4 x 15 = 61 of its 114 HP, round 3 at most 15 + 4 x 16 = 79 of its 179. Only the hit
  // counts outside the fixed places vary.
  for (int seed : {1, 2, 7, 99, 12345}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine::Random random(seed);
    LevelDataHandle handle(FirstGroup(), random);
    handle.Init(8, 1, 0);
    handle.SetRounds();
    const auto& rounds = handle.RoundList();
    ASSERT_EQ(rounds.size(), 3u);

    ASSERT_EQ(rounds[0].size(), 1u);
    EXPECT_EQ(rounds[0][0].id, 1);
    EXPECT_EQ(rounds[0][0].hitCount, 2);
    EXPECT_EQ(rounds[0][0].hp, 2);

    // The cap of 4 ends the loop once the round holds more: 5.
    ASSERT_EQ(rounds[1].size(), 5u);
    // Round 2 opens with the minimum of its range, 1, before random hit counts from 1 to 15
    // follow.
    EXPECT_EQ(rounds[1][0].hitCount, 1);
    for (const RoundVO& v : rounds[1]) {
      EXPECT_EQ(v.id, 1);
      EXPECT_GE(v.hitCount, 1);
      EXPECT_LE(v.hitCount, 15);
      // Virus 1 weighs exactly its hit count, so the two must agree; other ids multiply it.
      EXPECT_EQ(v.hp, v.hitCount);
    }

    // The ramp ceil(5 x 0.2f ... 1.0f) in single precision is 1..5 (double gives 2, 3, 4, 5, 5); the
    // cap of 8 counts the ramp, so 9 in all.
    ASSERT_EQ(rounds[2].size(), 9u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rounds[2][i].hitCount, i + 1) << "ramp " << i;
    for (int i = 5; i < 9; ++i) {
      EXPECT_GE(rounds[2][i].hitCount, 5);
      EXPECT_LE(rounds[2][i].hitCount, 16);
    }

    const VenomModuleBarrierCombineStruct planned = handle.RefreshBarrierCombineJson();
    EXPECT_EQ(planned.Rounds, (std::vector<int>{1, 5, 9}));
    // The record flattens the rounds into one list: index 0 is round 1, indexes 1 to 5 are round 2
    // and 6 to 14 are round 3. Rounds holds the lengths needed to cut it apart again, so index 6
    // is the start of the ramp and index 10 its end.
    EXPECT_EQ(planned.BallID, std::vector<int>(15, 1));
    ASSERT_EQ(planned.HitCont.size(), 15u);
    EXPECT_EQ(planned.HitCont[0], "2");
    EXPECT_EQ(planned.HitCont[1], "1");
    EXPECT_EQ(planned.HitCont[6], "1");
    EXPECT_EQ(planned.HitCont[10], "5");
    ASSERT_EQ(planned.Dir.size(), 15u);
    for (int d : planned.Dir) EXPECT_TRUE(d == 0 || d == 1);
    EXPECT_EQ(planned.TotalHp, "324.8");  // the rest of the record stays
    EXPECT_EQ(handle.GetRounds(), (std::vector<int>{1, 5, 9}));
  }
}

TEST_F(PlannerTest, LaterLevelCapsDependOnFailures) {
  // A huge group never runs out of budget, so only the cap (+1) ends rounds 2 and 3.
  const struct {
    // The first failure raises the caps by 6, and each further one takes 2 back until the fourth
    // returns to the starting value: 17, 23, 21, 19, 17 for round 2. Each expected size is one
    // above its cap.
    int fails;
    std::size_t round2, round3;
  } cases[] = {{0, 18, 23}, {1, 24, 29}, {2, 22, 27}, {3, 20, 25}, {4, 18, 23}, {7, 18, 23}};
  for (const auto& c : cases) {
    G::venomLevelID = 9;
    G::levelFailCount = c.fails;
    engine::Random random(3);
    LevelDataHandle handle(Group({1, 1, 1}, {0, 50, 50}, "100M"), random);
    handle.Init(8, 1, 9);
    handle.SetRounds();
    EXPECT_EQ(handle.RoundList()[0].size(), 1u);
    EXPECT_EQ(handle.RoundList()[1].size(), c.round2) << "fails " << c.fails;
    EXPECT_EQ(handle.RoundList()[2].size(), c.round3) << "fails " << c.fails;
  }
}

TEST_F(PlannerTest, SmallBudgetClampsTheLastVirusToWhatIsLeft) {
  // 9 HP: budgets 1, 4, 5. Virus 2 weighs twice its hit count.
  ScriptedRandom random({}, 99);  // every random hit count at the top of the range
  // The budgets are rounded up from 0.9, 3.15 and 4.95, so together they allow 10 HP where the
  // group has 9.
  LevelDataHandle handle(Group({2, 2, 2}, {0, 50, 50}, "9"), random);
  handle.Init(8, 1, 0);
  handle.SetRounds();
  EXPECT_EQ(handle.RoundHps(), (std::vector<float>{1, 4, 5}));
  const auto& rounds = handle.RoundList();
  // Round 1 is fixed and does not look at its budget.
  EXPECT_EQ(rounds[0][0].hp, 4);
  // Round 2: hit 1 (hp 2), then a hit of 15 clamped to the 2 HP left: hit 1.
  ASSERT_EQ(rounds[1].size(), 2u);
  EXPECT_EQ(rounds[1][1].hp, 2);
  EXPECT_EQ(rounds[1][1].hitCount, 1);
  // The clamp makes the round end exactly on its budget, 2 + 2 = 4, instead of overshooting it
  // with the last virus.
  EXPECT_EQ(RoundHp(rounds[1]), 4);
  // Round 3: ramp hit 1 (hp 2), hit 2 (hp 4 > 3 left: clamped to hp 3, hit ceil(3 / 2) = 2).
  ASSERT_EQ(rounds[2].size(), 2u);
  EXPECT_EQ(rounds[2][1].hp, 3);
  EXPECT_EQ(rounds[2][1].hitCount, 2);
  EXPECT_EQ(RoundHp(rounds[2]), 5);
}

// For the ids listed outside 26 to 30 the weight follows the remainder by 5: id 12 weighs like 2
// (2 x 1.25 = 2.5, rounded up to 3) and id 33 like 3. Ids 26 to 29 use a growing sum of powers of
// 1.5 instead, and there fractions are kept.
TEST_F(PlannerTest, SingleHpOfAVirus) {
  const struct {
    int id;
    float hit, hp;
  } cases[] = {
      {1, 7, 7},       {2, 2.5f, 5}, {3, 2.5f, 8},                               // ceil(7.5)
      {4, 3, 12},      {5, 9, 0},    {10, 9, 0},    {12, 1.25f, 3}, {26, 2, 2},  // 1.5^0 x h
      {27, 2, 5},                                                                // (1 + 1.5) x h
      {28, 3, 14.25f},                               // (1 + 1.5 + 2.25) x h, not rounded
      {29, 2, 16.25f},                               // (1 + 1.5 + 2.25 + 3.375) x h
      {30, 5, 0},      {31, 3, 3},   {33, 1.5f, 5},  // ceil(4.5) past 30 again
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(LevelDataHandle::SingleHp(c.id, c.hit), c.hp) << "id " << c.id;
  EXPECT_EQ(LevelDataHandle::HitCountFromHp(3, 7), 3);
  // The 4 fits 10 / 3 rounded up, while the factor 4.75 that SingleHp applies to id 28 would give
  // 3. The two functions are therefore not inverse to each other for this id, and a hit count
  // cannot be turned into HP and back unchanged.
  EXPECT_EQ(LevelDataHandle::HitCountFromHp(28, 10), 4);
  // Ids whose weight is zero must yield 0 here, as there is nothing to divide the HP by.
  EXPECT_EQ(LevelDataHandle::HitCountFromHp(10, 10), 0);
}

// With zero HP per virus the budget stays untouched, so the caps are what keeps the filling loop
// finite: 4 + 1 and 8 + 1 viruses.
TEST_F(PlannerTest, MultiplesOfFiveCostNothingAndOnlyTheCapsEndTheirRounds) {
  engine::Random random(5);
  LevelDataHandle handle(Group({5, 10, 15}, {0, 50, 50}, "324.8"), random);
  handle.Init(8, 1, 0);
  handle.SetRounds();
  const auto& rounds = handle.RoundList();
  EXPECT_EQ(rounds[0].size(), 1u);
  // Round 1 uses the third id, 15, whatever the weights say.
  EXPECT_EQ(rounds[0][0].id, 15);
  EXPECT_EQ(rounds[1].size(), 5u);
  EXPECT_EQ(rounds[2].size(), 9u);
  for (const auto& round : rounds) EXPECT_EQ(RoundHp(round), 0);
}

TEST_F(PlannerTest, BossGroupPlansOnlyTheLastRoundWithTwoExtraWeakViruses) {
  engine::Random random(11);
  // A BossID other than 0 is what switches the plan to its boss form; ids, weights and HP are
  // ordinary here.
  LevelDataHandle handle(Group({1, 2, 3}, {0, 50, 50}, "324.8", 3), random);
  handle.Init(8, 1, 0);
  handle.SetRounds();
  const auto& rounds = handle.RoundList();
  EXPECT_TRUE(rounds[0].empty());
  EXPECT_TRUE(rounds[1].empty());
  // Seven is the least possible, two extra viruses plus five of the ramp. The ramp's hits add up
  // to 15, at most 45 HP for virus 3, so the budget of 179 cannot cut it short.
  ASSERT_GE(rounds[2].size(), 7u);
  // Two at the minimum hit count outside the budget, then the ramp 1..5.
  EXPECT_EQ(rounds[2][0].hitCount, 5);
  EXPECT_EQ(rounds[2][1].hitCount, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rounds[2][2 + i].hitCount, i + 1);
  const auto planned = handle.RefreshBarrierCombineJson();
  ASSERT_EQ(planned.Rounds.size(), 3u);
  EXPECT_EQ(planned.Rounds[0], 0);
  EXPECT_EQ(planned.Rounds[1], 0);
  EXPECT_EQ(planned.Rounds[2], static_cast<int>(rounds[2].size()));
  // GetRounds leaves out the empty rounds, whereas the Rounds of the planned record keep them as
  // zeros. Code that finds a round by its index needs the record's form.
  EXPECT_EQ(handle.GetRounds().size(), 1u);
}

TEST_F(PlannerTest, WeightedPickSkipsTheFirstEntryUnlessNothingElseIsLeft) {
  // Cumulative 10, 50, 100 over ids 7, 8, 9: r <= 50 gives 8 (entry 0's share goes to it), r > 50 gives 9.
  const struct {
    std::vector<int> ids, weights;
    int r, id;
  } cases[] = {
      {{7, 8, 9}, {10, 40, 50}, 0, 8},
      {{7, 8, 9}, {10, 40, 50}, 50, 8},
      {{7, 8, 9}, {10, 40, 50}, 51, 9},
      {{7, 8, 9}, {10, 40, 50}, 99, 9},
      {{7}, {5}, 42, 7},              // a single id is always picked
      {{7, 8, 9}, {0, 0, 0}, 30, 7},  // no usable weights: entry 0
  };
  for (const auto& c : cases) {
    // Round 2's first virus is the first weighted pick.
    ScriptedRandom random({c.r});
    auto group = Group(c.ids, c.weights, "324.8");
    // Only the one-id case is lengthened, to 7, 7, 7, while its weights stay one entry long. The
    // cases with three ids pass through unchanged.
    group.VenomIDs.resize(3, c.ids[0]);  // the fixed first round reads the third id
    LevelDataHandle handle(group, random);
    handle.Init(8, 1, 0);
    handle.SetRounds();
    EXPECT_EQ(handle.RoundList()[1][0].id, c.id) << "r " << c.r;
  }
}

TEST_F(PlannerTest, UnusedReadingsOfThePlan) {
  engine::Random random(2);
  LevelDataHandle handle(FirstGroup(), random);
  handle.Init(8, 1, 0);
  // The coins are shared out by the part of the total HP: 1000 / 324.8 is about 3.08, rounded up
  // to 4.
  EXPECT_EQ(handle.GetCoin(100.0f), 4);           // ceil(10 x 100 / 324.8)
  EXPECT_EQ(handle.GetBossHitCount(0), 21);       // ceil(9.5 x 0.27 x 8) = ceil(20.52)
  EXPECT_EQ(handle.GetBossHitCount(100), 78);     // capped at 36: ceil(77.76)
  // The second argument takes the place of the factor 9.5 used above: 2 x 0.27 x 8 = 4.32.
  EXPECT_EQ(handle.GetBossHitCount(0, 2.0f), 5);  // ceil(4.32)
  EXPECT_EQ(handle.GetBossID(), 10);
  for (int i = 0; i < 20; ++i) {
    // The round index counts from 0, so 2 asks for round 3 and its range of 5 to 16. The overload
    // without an argument is a different reading, the hit counts of the whole plan as text.
    float h = handle.GetHitCount(2);
    EXPECT_GE(h, 5);
    EXPECT_LE(h, 16);
  }
}

TEST_F(PlannerTest, DropCountsGrowAfterTheSecondFailure) {
  G::LoadTables();  // the shipped first level: 0, 1 and 2 drops
  const struct {
    // Both columns add to the row's own counts: the second failure adds 1, the third and later
    // ones add 2, and TestNum adds its value even without failures, so 0, 1, 2 becomes 2, 3, 4.
    int fails, testNum;
    std::array<int, 3> counts;
  } cases[] = {{0, 0, {0, 1, 2}}, {1, 0, {0, 1, 2}}, {2, 0, {1, 2, 3}},
               {3, 0, {2, 3, 4}}, {6, 0, {2, 3, 4}}, {0, 2, {2, 3, 4}}};
  for (const auto& c : cases) {
    G::levelFailCount = c.fails;
    ItemDropManager::TestNum = c.testNum;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(ItemDropManager::Instance().DropItemCount(i + 1), c.counts[i])
          << "fails " << c.fails << " round " << i + 1;
    // A round number outside 1 to 3 gets the count of round 1.
    EXPECT_EQ(ItemDropManager::Instance().DropItemCount(7), c.counts[0]);
  }
  // TestNum is a static of ItemDropManager, not of the global data that the fixture resets, so it
  // is put back by hand to keep later tests from getting extra drops.
  ItemDropManager::TestNum = 0;
}

TEST_F(PlannerTest, DropWeightsKeepOnlyHelpfulKindsAndLeaveTheRecordAlone) {
  G::LoadTables();
  // The reference reaches the loaded row itself, not a copy, so the manager reads these weights
  // and the last check can tell whether the call wrote to the row.
  auto& level = const_cast<VenomModuleLevelStruct&>(G::venomModuleLevelConifg()[0]);
  level.ItemsDropWeight = {20, 25, 20, 15, 9, 8, 7, 20, 6};
  // Dropped kinds become 0 in place instead of being removed, so each position still stands for
  // the same kind. Indexes 0 to 3 and 7 keep their weight.
  EXPECT_EQ(ItemDropManager::Instance().DropItemWeight(), (std::vector<int>{20, 25, 20, 15, 0, 0, 0, 20, 0}));
  EXPECT_EQ(level.ItemsDropWeight, (std::vector<int>{20, 25, 20, 15, 9, 8, 7, 20, 6}));
}

TEST_F(PlannerTest, PastTheLastLevelRowTheLastRowIsRead) {
  G::LoadTables();
  const auto& rows = G::venomModuleLevelConifg();
  for (int id : {0, 5, static_cast<int>(rows.size()) - 1}) {
    G::venomLevelID = id;
    // Comparing addresses shows that the table's own row is handed out, not a copy with equal
    // values.
    EXPECT_EQ(&CurVenomLevelRow(), &rows[id]);
  }
  // The row count itself is the first index past the end, so it tests the border exactly.
  for (int id : {static_cast<int>(rows.size()), 100, 5000}) {
    G::venomLevelID = id;
    EXPECT_EQ(&CurVenomLevelRow(), &rows.back()) << id;
    EXPECT_EQ(ItemDropManager::Instance().DropItemCount(3), rows.back().ItemsDropNum3);
  }
}

TEST_F(PlannerTest, LevelTypesWithoutAKindPlayAsCommon) {
  engine::log::LogCapture log;
  VenomModuleLevelStruct level{};
  const struct {
    int type, played;
    bool warned;
  } cases[] = {{0, 0, false}, {2, 2, false}, {1, 0, true}, {3, 0, true}, {-1, 0, true}};
  for (const auto& c : cases) {
    // The capture keeps what earlier cases logged. Without clearing, the warning for type 1 would
    // also satisfy the checks for 3 and -1.
    log.Clear();
    level.Type = c.type;
    EXPECT_EQ(PlayedVenomLevelType(level), c.played) << c.type;
    EXPECT_EQ(log.Contains("playing it as a common level"), c.warned) << c.type;
  }
}

// ---- the level start on the shipped tables ---------------------------------------------------

TEST_F(PlannerTest, FirstShippedLevelWithPlaneOneNeedsFifteenHits) {
  G::LoadTables();
  for (int seed : {1, 4, 2026}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The run writes its results into globals, so each seed starts from reset ones. The plane is
    // chosen after the reset so that the reset cannot undo it.
    G::ResetForTests();
    G::unlockID = 1;
    engine::Random random(seed);
    LevelStartPlanner planner(random, 1.0f);
    const LevelStartPlan plan = planner.Plan(0, CurVenomLevelRow());
    ASSERT_TRUE(plan.ok);
    EXPECT_EQ(G::NeedHitCount, 15);  // 1 + 5 + 9 viruses that do not split
    EXPECT_EQ(G::BallRedValue, 8.0f * 2.7f);
    EXPECT_FLOAT_EQ(G::BallRedValue, 21.6f);
    EXPECT_FLOAT_EQ(plan.dps, 8.0f);
    EXPECT_EQ(plan.showBound, 4);
    EXPECT_EQ(plan.rounds, (std::vector<int>{1, 5, 9}));
    ASSERT_EQ(plan.dataList.size(), 15u);

    // Expected hit counts by position in the flat list. A 0 marks a random one that is not
    // compared, and so do the positions past the end, 11 to 14. Index 0 is round 1, 1 opens round
    // 2, and 6 to 10 are the ramp.
    const float hits[] = {2, 1, 0, 0, 0, 0, 1, 2, 3, 4, 5};
    for (std::size_t i = 0; i < plan.dataList.size(); ++i) {
      const BallVO& b = plan.dataList[i];
      SCOPED_TRACE("virus " + std::to_string(i));
      ExpectListed(b, 1);
      EXPECT_FLOAT_EQ(b.MoveSpeed, 2.8f);
      EXPECT_FLOAT_EQ(b.BombScale, 0.55f);
      if (i < std::size(hits) && hits[i] > 0) {
        EXPECT_EQ(b.HitCount, hits[i]);
      }
      // 0, 1 and 2 drops: the second virus of round 2, the second and fourth of round 3.
      EXPECT_EQ(b.HasItem, (i == 2 || i == 7 || i == 9) ? 1 : 0);
      // Left and low, or right and high.
      EXPECT_EQ(b.InitPos.z, 0.0f);
      EXPECT_EQ(b.InitPos.y, b.InitPos.x < 0 ? 9.3f : 10.0f);
      // The sign carries only the side, so the distance from the middle is checked on its own.
      const float x = std::fabs(b.InitPos.x);
      EXPECT_TRUE(x == 0.5f || x == 1.5f || x == 2.5f || x == 3.5f) << x;
    }
  }
}

TEST_F(PlannerTest, EveryShippedLevelPlansWithoutError) {
  G::LoadTables();
  // The capture spans the whole loop, so the check after it covers the lookups of all levels at
  // once.
  engine::log::LogCapture log;
  const auto& rows = G::venomModuleLevelConifg();
  for (int id = 0; id < static_cast<int>(rows.size()); ++id) {
    G::venomLevelID = id;
    // CreateBattleData counts into this global, so it is cleared per level; otherwise a level that
    // counted nothing would pass on the sum of the one before.
    G::NeedHitCount = 0;
    G::unlockID = 1 + id % 10;
    // Seeding by level index makes a failure repeatable for that level alone, while the planes 1
    // to 10 take turns.
    engine::Random random(id + 1);
    LevelStartPlanner planner(random, 1.0f);
    const LevelStartPlan plan = planner.Plan(id, rows[id]);
    ASSERT_TRUE(plan.ok) << "level " << id + 1;
    ASSERT_EQ(plan.rounds.size(), 3u);
    // The list must hold exactly as many viruses as the rounds announce, since it is cut by these
    // lengths.
    EXPECT_EQ(static_cast<int>(plan.dataList.size()), plan.rounds[0] + plan.rounds[1] + plan.rounds[2]);
    EXPECT_GT(G::NeedHitCount, 0) << "level " << id + 1;
    if (rows[id].Type == VenomLevelType::Boss) {
      EXPECT_EQ(plan.rounds[0], 0);
      EXPECT_EQ(plan.rounds[1], 0);
    } else {
      EXPECT_EQ(plan.rounds[0], 1);
    }
  }
  EXPECT_FALSE(log.Contains("is null"));
}

// ---- the level start on fixture tables ------------------------------------------------------

VenomStruct Virus(int type, int divideCount, int divideId, double scale, int showValue) {
  // The values are matched to the row's fields by position, so a change in the order of those
  // fields must be carried over here and in LevelRow.
  return {type, 2.5, 2.5, 30, divideCount, divideId, scale, showValue, 1.5, 0.75, 0.1};
}

VenomModuleLevelStruct LevelRow(int type, std::vector<int> groups) {
  // The run 1, 2, 3 holds the drops per round on which the tests for drop places build.
  return {type, std::move(groups), {0.5, 1.5, 2.5, 3.5}, 1, 6, "1", 1, 2, 3, {20, 25, 20, 15, 5, 5, 5, 20}};
}

// Replaces the shipped tables with a few small rows: virus 2 splits three ways into virus 1, and
// virus 3 five ways into virus 2, so a chain of splits can be traced by hand.
class PlannerTablesTest : public testdata::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    SetTable("MergeTarget", testdata::Rows<MergeTargetStruct>({testdata::Plane(1, 1, 8)}));
    SetTable("Venom", testdata::Rows<VenomStruct>(
                          {Virus(0, 1, 0, 0.55, 1), Virus(4, 3, 1, 0.95, 4), Virus(0, 5, 2, 1.35, 16)}));
    // This second group has one round rate too few and serves as the group that a level start must
    // refuse.
    auto shortRates = FirstGroup();
    shortRates.RoundRate = {0.5, 0.5};
    SetTable("VenomModuleBarrierCombine",
             testdata::Rows<VenomModuleBarrierCombineStruct>({FirstGroup(), shortRates}));
    // By index, row 0 names a usable group, row 1 names group 5, which has no row, and row 2 names
    // the group with too few rates.
    SetTable("VenomModuleLevel",
             testdata::Rows<VenomModuleLevelStruct>({LevelRow(0, {1}), LevelRow(0, {5}), LevelRow(0, {2})}));
    G::unlockID = 1;
  }

  // Builds a record as if planning had finished, which lets tests feed CreateBattleData lists the
  // planner would not make. The lengths of ids, hits and rounds are not checked against each
  // other.
  static VenomModuleBarrierCombineStruct Planned(std::vector<int> ids, std::vector<std::string> hits,
                                                 std::vector<int> rounds) {
    VenomModuleBarrierCombineStruct g = FirstGroup();
    // The size of ids is needed here, so this has to come before the move on the next line.
    g.Dir.assign(ids.size(), 0);
    g.BallID = std::move(ids);
    g.HitCont = std::move(hits);
    g.Rounds = std::move(rounds);
    return g;
  }
};

TEST_F(PlannerTablesTest, SpawnListTakesEachVirusFromItsRowAndFillsTheRoundsInOrder) {
  engine::Random random(9);
  LevelStartPlanner planner(random, 2.0f);
  const auto& level = G::venomModuleLevelConifg()[0];
  // Rounds of 1, 2 and 0: the fourth virus finds no room and is dropped, its hit still counted.
  const auto list =
      planner.CreateBattleData(Planned({1, 2, 3, 1}, {"2", "1.5K", "7", "3"}, {1, 2, 0}), level);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 3u);
  // The four amounts equal the ShowValue of rows 1, 2, 3 and 1, and the last belongs to the virus
  // that found no room.
  EXPECT_EQ(G::NeedHitCount, 1 + 4 + 16 + 1);

  for (int i = 0; i < 3; ++i) ExpectListed((*list)[i], i + 1);
  const BallVO& big = (*list)[1];
  EXPECT_EQ(big.Type, 4);
  // Hit counts travel as text with a unit, and "1.5K" is read as 1500.
  EXPECT_EQ(big.HitCount, 1500.0f);
  EXPECT_EQ(big.HasItem, 0);
  // A three-way splitter starts higher: 10.0 or 10.2 times the screen factor.
  EXPECT_EQ(big.InitPos.y, big.InitPos.x < 0 ? 10.0f * 2.0f : 10.2f * 2.0f);
  // The five-way splitter starts in the middle; it is the second of round 2 and carries a drop.
  const BallVO& five = (*list)[2];
  EXPECT_EQ(five.InitPos.x, 0.0f);
  EXPECT_EQ(five.HasItem, 1);
}

TEST_F(PlannerTablesTest, BrokenPlansBuildNoList) {
  const auto& level = G::venomModuleLevelConifg()[0];
  const struct {
    const char* name;
    VenomModuleBarrierCombineStruct group;
    const char* message;
    int needHits;  // what was counted before the fault
  } cases[] = {
      {"missing virus row", Planned({1, 9, 1}, {"2", "2", "2"}, {3, 0, 0}),
       "BarrierConfigStruct data is null:9", 1},
      {"no row 0", Planned({0}, {"2"}, {1, 0, 0}), "BarrierConfigStruct data is null:0", 0},
      {"too few hit counts", Planned({1, 1}, {}, {2, 0, 0}), "do not line up", 0},
      {"uneven hit counts", Planned({1, 1}, {"1", "2", "3"}, {2, 0, 0}), "do not line up", 0},
      {"bad hit text", Planned({1}, {"lots"}, {1, 0, 0}), "is not a number", 0},
  };
  for (const auto& c : cases) {
    engine::log::LogCapture log;
    G::NeedHitCount = 0;
    engine::Random random(1);
    LevelStartPlanner planner(random, 1.0f);
    EXPECT_FALSE(planner.CreateBattleData(c.group, level)) << c.name;
    EXPECT_TRUE(log.Contains(c.message)) << c.name;
    // Shows the order of the checks: list lengths are compared before anything is counted, and a
    // bad hit text stops its virus before it counts. Id 9 comes second, so only the 1 of the first
    // virus remains.
    EXPECT_EQ(G::NeedHitCount, c.needHits) << c.name;
  }
}

TEST_F(PlannerTablesTest, LevelStartWithoutAUsableGroupDoesNotStart) {
  const struct {
    int row;
    const char* message;
  } cases[] = {{1, "combineJson is null:5"},
               {2, "Json/VenomModuleBarrierCombine row 2: fewer than 3 RoundRate"}};
  for (const auto& c : cases) {
    engine::log::LogCapture log;
    engine::Random random(1);
    LevelStartPlanner planner(random, 1.0f);
    const LevelStartPlan plan = planner.Plan(c.row, G::venomModuleLevelConifg()[c.row]);
    EXPECT_FALSE(plan.ok);
    // A refused start leaves no half-built list, but the caller still has to look at ok to tell it
    // apart.
    EXPECT_TRUE(plan.dataList.empty());
    EXPECT_TRUE(log.Contains(c.message)) << c.message;
    EXPECT_EQ(G::NeedHitCount, 0);
  }
}

TEST_F(PlannerTablesTest, SpawnPositions) {
  VenomModuleLevelStruct level = LevelRow(0, {1});
  const struct {
    int a, b, divideCount;
    float x, y;
  } cases[] = {
      {2, 10, 1, -2.5f, 9.3f}, {1, 50, 2, 1.5f, 10.0f},  {3, 0, 5, 0.0f, 9.3f},
      {3, 70, 5, 0.0f, 10.0f}, {0, 49, 3, -0.5f, 10.0f}, {0, 99, 4, 0.5f, 10.2f},
  };
  for (const auto& c : cases) {
    // The first draw picks the column, the second the side: below 50 is left and low, from 50 up
    // right and high. For a = 2 and b = 10 the column 2.5 becomes x = -2.5. A five-way splitter
    // ignores the column but keeps the height of its side.
    ScriptedRandom random({c.a, c.b});
    LevelStartPlanner planner(random, 0.5f);
    const glm::vec3 p = planner.GetInitPos(level, 0, c.divideCount);
    EXPECT_EQ(p.x, c.x) << c.a << "," << c.b << "," << c.divideCount;
    // Only the height is multiplied by the screen factor; x stays as the table gives it.
    EXPECT_EQ(p.y, c.y * 0.5f);
    EXPECT_EQ(p.z, 0.0f);
  }
  level.InitPos.clear();  // nothing to choose from: the middle
  ScriptedRandom random({0, 80});
  EXPECT_EQ(LevelStartPlanner(random, 1.0f).GetInitPos(level, 0, 1).x, 0.0f);
}

TEST_F(PlannerTablesTest, DropsSitOnEveryOtherVirusOfARound) {
  const struct {
    int fails;
    std::vector<int> round1, round2, round3;  // indexes carrying a drop
  } cases[] = {
      // Drops 1, 2 and 3 per round; a round of one has no second virus.
      {0, {}, {1, 3}, {1, 3, 5}},
      // Two more each after the third failure, as far as the odd places go.
      {3, {}, {1, 3}, {1, 3, 5, 7}},
  };
  for (const auto& c : cases) {
    G::levelFailCount = c.fails;
    // Blank viruses are enough, as the marks depend on the length of each round and the drop
    // counts alone.
    std::vector<std::vector<BallVO>> rounds{std::vector<BallVO>(1), std::vector<BallVO>(5),
                                            std::vector<BallVO>(9)};
    engine::Random random(1);
    // With 3 failures round 2 asks for 4 drops but five viruses offer only the odd indexes 1 and
    // 3; round 3 asks for 5 and finds 1, 3, 5 and 7. What does not fit is lost, not moved to
    // another round.
    LevelStartPlanner(random, 1.0f).GenerateItem(rounds);
    const std::vector<int>* expected[] = {&c.round1, &c.round2, &c.round3};
    for (int r = 0; r < 3; ++r) {
      std::vector<int> marked;
      for (int i = 0; i < static_cast<int>(rounds[r].size()); ++i)
        if (rounds[r][i].HasItem == 1) marked.push_back(i);
      EXPECT_EQ(marked, *expected[r]) << "fails " << c.fails << " round " << r + 1;
    }
  }
  // With fewer than three lists only the first rounds are walked.
  G::levelFailCount = 0;
  std::vector<std::vector<BallVO>> two{std::vector<BallVO>(3), std::vector<BallVO>(3)};
  engine::Random random(1);
  LevelStartPlanner(random, 1.0f).GenerateItem(two);
  EXPECT_EQ(two[0][1].HasItem, 1);
  EXPECT_EQ(two[1][1].HasItem, 1);
}

TEST_F(PlannerTablesTest, TotalHitCountAddsTheLeavesOfSplittingViruses) {
  // Round 1 takes the third id, the three-way splitter; every weighted pick gives virus 1.
  engine::Random random(4);
  // The weight 100 on the second entry makes each weighted pick virus 1, so the splitter of round
  // 1 is the only source of extra hits.
  LevelDataHandle handle(Group({1, 1, 2}, {0, 100, 0}, "324.8"), random);
  handle.Init(8, 1, 0);
  handle.SetRounds();
  float listed = 0;
  for (const auto& round : handle.RoundList())
    for (const RoundVO& v : round) listed += v.hitCount;
  ASSERT_EQ(handle.RoundList()[0][0].id, 2);
  ASSERT_EQ(handle.RoundList()[0][0].hitCount, 2);
  // Hit 2 splits into 1 + 1, each of those into 1 + 1 (a half below 1 counts 1): 6 more.
  EXPECT_EQ(handle.GetTotalHitCount(), listed + 6);
  const auto hits = handle.GetHitCount();
  ASSERT_EQ(hits.size(), 15u);
  EXPECT_EQ(hits[0], "2");
  EXPECT_EQ(handle.GetHps()[0], "4");  // id 2 weighs twice its hit count
}

TEST_F(PlannerTablesTest, LevelHpKeeperGrowsTheSavedTotal) {
  auto& hp = LevelHpManager::Instance();
  // Levels 1 to 3 have fixed totals whatever was stored. From level 4 on the stored value is
  // multiplied by 1.01 once per level past the third: 500 becomes 505 at level 4.
  const struct {
    int level;
    float stored, expected;
  } fixed[] = {{1, 5, 181}, {2, 5, 429}, {3, 5, 752}, {6, 1000, 1000 * 1.01f * 1.01f * 1.01f}, {4, 500, 505}};
  for (const auto& c : fixed) {
    G::venomLevelID = c.level - 1;
    // Init saves its result under the same key, so from level 4 on a second call would grow the
    // grown value again. Each case stores its own starting value first.
    Store().SetFloat(LevelHpManager::kKey, c.stored);
    hp.Init();
    EXPECT_FLOAT_EQ(hp.GetCurLvHp(), c.expected) << "level " << c.level;
    EXPECT_FLOAT_EQ(Store().GetFloat(LevelHpManager::kKey, 0), c.expected);
  }
  // The growth is only known within bounds, so each case gives a range for the factor. The larger
  // step needs level 7 or above and fewer than 3 failures; the cases sit on both sides of these
  // borders.
  const struct {
    int level, fails;
    float low, high;
  } next[] = {{7, 0, 1.01f, 1.015f}, {6, 0, 1.001f, 1.005f}, {7, 3, 1.001f, 1.005f}, {8, 2, 1.01f, 1.015f}};
  for (const auto& c : next) {
    G::venomLevelID = c.level - 1;
    G::levelFailCount = c.fails;
    Store().SetFloat(LevelHpManager::kKey, 1000);
    hp.Init();  // back to 1000 x 1.01^(level - 3)
    const float before = hp.GetCurLvHp();
    hp.SetNextLvTotalHP();
    const float factor = hp.GetCurLvHp() / before;
    // The factor comes from dividing two rounded floats, so the bounds get a little slack.
    EXPECT_GE(factor, c.low - 1e-6f) << "level " << c.level << " fails " << c.fails;
    EXPECT_LE(factor, c.high + 1e-6f) << "level " << c.level << " fails " << c.fails;
  }
  // On level 2 the fixed total replaces the much larger value left by the loop above, with no
  // growth applied.
  G::venomLevelID = 1;
  hp.SetNextLvTotalHP();
  EXPECT_EQ(hp.GetCurLvHp(), 429.0f);
}

TEST(ResourcePathTest, VirusPathsFollowTheKinds) {
  // The paths are C strings, so EXPECT_STREQ is needed to compare their characters; EXPECT_EQ
  // would compare addresses.
  EXPECT_STREQ(ResourcePath::VenomPath(0), "Venom/Venom0");
  EXPECT_STREQ(ResourcePath::VenomPath(5), "Venom/VenomRegenerationer");
  EXPECT_STREQ(ResourcePath::VenomPath(11), "Venom/VenomCopy");
  EXPECT_STREQ(ResourcePath::VenomPath(12), "");
  EXPECT_STREQ(ResourcePath::VenomPath(-1), "");
  EXPECT_EQ(ResourcePath::ITEM_LIST.size(), 9u);
  EXPECT_STREQ(ResourcePath::ITEM_LIST.back(), ResourcePath::ITEM_SHIELD);
}

}  // namespace
