/*
 * Checks the rules and formulas of GameDataHelper against the small default tables, with expected
 * numbers worked out from their rows. A test sets the inputs as static fields of GameGlobalData,
 * calls the helper, and checks the result or the fields it changed. RowRules covers how an ID or
 * index picks a row and what happens beyond the table; Formulas covers rates, HP, speed, progress
 * and mirroring.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/DataFixture.h"
#include "engine/log/Log.h"

using testdata::DataTest;
using G = GameGlobalData;

namespace {

GameDataHelper& H() {
  return GameDataHelper::Instance();
}

class RowRules : public DataTest {};

// IDs count from one, so 2 finds the row at index 1. With three rows, 4 and 99 fall back to row ID
// 3 and 0 falls back to row ID 1, each with a warning that names the table.
TEST_F(RowRules, PlaneIdsAreRowIdMinusOneAndPastTheEndGiveTheLastRowWithAWarning) {
  struct Case {
    int id;
    int expectRowId;
    bool warns;
  };
  for (Case c : {Case{1, 1, false}, Case{2, 2, false}, Case{3, 3, false}, Case{4, 3, true}, Case{99, 3, true},
                 Case{0, 1, true}}) {
    engine::log::LogCapture log;
    EXPECT_EQ(H().GetPlaneStruct(c.id).ID, c.expectRowId) << "plane id " << c.id;
    EXPECT_EQ(log.Contains("MergeTarget"), c.warns) << "plane id " << c.id;
  }
}

// Here the number is a zero-based index, so 2 finds row ID 3. Index 3 is an ordinary state once
// the last level is won, hence no warning; -1 gives the first row just as quietly.
TEST_F(RowRules, LevelIndicesAtOrPastTheEndGiveTheLastRowWithoutAWarning) {
  struct Case {
    int level;
    int expectRowId;
  };
  for (Case c : {Case{0, 1}, Case{2, 3}, Case{3, 3}, Case{50, 3}, Case{-1, 1}}) {
    engine::log::LogCapture log;
    EXPECT_EQ(H().GetLevelStruct(c.level).ID, c.expectRowId) << "level " << c.level;
    // The first round also loads the tables inside the capture, so a successful load must log
    // nothing either.
    EXPECT_TRUE(log.messages().empty());
  }
  G::levelID = 3;
  EXPECT_EQ(H().GetCurLevelStruct().ID, 3);
}

TEST_F(RowRules, ItemIdsPastTheEndGiveTheLastRowWithAWarning) {
  EXPECT_EQ(H().GetItemStruct(1).ID, 1);
  EXPECT_EQ(H().GetItemStruct(2).ID, 2);
  engine::log::LogCapture log;
  EXPECT_EQ(H().GetItemStruct(3).ID, 2);
  EXPECT_TRUE(log.Contains("Item"));
}

TEST_F(RowRules, BossSkillsAreFoundByIdElseTheFirstRow) {
  EXPECT_EQ(H().GetBossSkillConfigById(9).SkillType, 2);
  EXPECT_EQ(H().GetBossSkillConfigById(7).SkillType, 1);
  // No row has ID 1, so the first row, ID 7, is returned. IDs 7 and 9 differ from the row
  // positions, so a lookup by position would not pass.
  EXPECT_EQ(H().GetBossSkillConfigById(1).ID, 7);
}

TEST_F(RowRules, SubLevelModulesByIdAndNothingForAnUnknownId) {
  EXPECT_EQ(H().GetSubLevelMod(1), (std::vector<int>{1, 11}));
  EXPECT_EQ(H().GetSubLevelMod(2), (std::vector<int>{2}));
  // Unlike the row lookups, this one has no fallback row: the caller gets an empty list.
  EXPECT_TRUE(H().GetSubLevelMod(3).empty());
}

TEST_F(RowRules, ThePlaneResourceIdIsTheLastPartOfItsTemplateName) {
  SetTable("MergeTarget", testdata::Rows<MergeTargetStruct>({testdata::Plane(1, 1, 1)}));
  EXPECT_EQ(H().GetPlaneResID(1), "101");
}

TEST_F(RowRules, TheBossOfANormalLevelIsItsBossIdMinusOne) {
  // Level index 1 is the second row, whose BossID 2 means boss row index 1, the row with ID 2.
  G::levelID = 1;
  EXPECT_EQ(H().GetBossConfigStruct().ID, 2);
  G::levelID = 0;
  EXPECT_EQ(H().GetBossConfigStruct().ID, 1);
}

TEST_F(RowRules, PastTheLastLevelAShortTableCyclesThroughTheBossesOfAllItsLevels) {
  // Three levels with bosses 1, 2, 1; a table shorter than 100 levels must not index before its start.
  G::levelID = 3;
  std::vector<int> bosses;
  for (int extra = 0; extra < 6; ++extra) {
    // With levelID at the table length, maxLevel picks the level row: 0 to 5 modulo 3 give rows 0,
    // 1, 2, 0, 1, 2.
    G::maxLevel = extra;
    bosses.push_back(H().GetBossConfigStruct().ID);
  }
  EXPECT_EQ(bosses, (std::vector<int>{1, 2, 1, 1, 2, 1}));
}

TEST_F(RowRules, PastTheLastLevelTheBossesOfTheLastHundredLevelsComeRound) {
  std::vector<LevelStruct> levels;
  // The first 20 rows name boss 3, which neither check expects, so an index that leaves the last
  // hundred rows shows. From row 20 on, even rows name boss 1 and odd rows boss 2.
  for (int i = 0; i < 120; ++i) levels.push_back(testdata::Level(i + 1, 1, 1, 1, i < 20 ? 3 : 1 + i % 2, 1));
  SetTable("Level", testdata::Rows(levels));
  G::levelID = 120;
  G::maxLevel = 0;  // level row 20
  EXPECT_EQ(H().GetBossConfigStruct().ID, 1);
  // 101 modulo 100 is 1, counted from row 120 - 100 = 20.
  G::maxLevel = 101;  // level row 21
  EXPECT_EQ(H().GetBossConfigStruct().ID, 2);
}

TEST_F(RowRules, EndlessBossesRunThroughTheTableThenDrawFromItsLastRows) {
  G::gameType = LevelType::Endless;
  EXPECT_EQ(H().GetBossConfigStruct().ID, 1);
  EXPECT_EQ(H().GetBossConfigStruct().ID, 2);
  EXPECT_EQ(H().GetBossConfigStruct().ID, 3);
  // Three rows: "the last four" cannot reach before row 0.
  std::set<int> drawn;
  // Sixty draws from three rows all but surely touch each of them, and the fixed seed makes the
  // outcome repeat.
  for (int i = 0; i < 60; ++i) drawn.insert(H().GetBossConfigStruct().ID);
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
  // Three calls in table order and sixty draws make 63 calls, and the counter ends one lower.
  EXPECT_EQ(G::endlessBossCount, 62);
}

TEST_F(RowRules, LevelAdvanceStopsAtTheTableLengthAndCountsTheRestInMaxLevel) {
  G::levelID = 1;
  H().AddLevel(1);
  EXPECT_EQ(G::levelID, 2);
  EXPECT_FALSE(H().IsMaxCurLevel());
  H().AddLevel(1);
  // With three rows the highest levelID is 3, one past the last index; lookups then give the last
  // row.
  EXPECT_EQ(G::levelID, 3);
  EXPECT_TRUE(H().IsMaxCurLevel());
  engine::log::LogCapture log;
  // From here the level stays put and maxLevel takes the steps, which the boss choice uses to go
  // on cycling.
  H().AddLevel(1);
  EXPECT_EQ(G::levelID, 3);
  EXPECT_EQ(G::maxLevel, 1);
  EXPECT_TRUE(log.Contains("###1"));
}

// The same rule on the two virus rows: venomLevelID starts at 0 and stops at 2.
TEST_F(RowRules, VirusLevelAdvanceStopsAtTheTableLengthAndCountsTheRestInMaxVenomLevel) {
  H().AddVenomLevel(1);
  EXPECT_EQ(G::venomLevelID, 1);
  H().AddVenomLevel(1);
  EXPECT_EQ(G::venomLevelID, 2);
  EXPECT_TRUE(H().IsMaxCurVemonLevel());
  H().AddVenomLevel(1);
  EXPECT_EQ(G::venomLevelID, 2);
  EXPECT_EQ(G::maxVenomLevel, 1);
}

class Formulas : public DataTest {};

// Up to 50 the speed is kept, then half of the excess counts: 80 gives 50 + 30 / 2 = 65. The
// result stops at 75, which 100 reaches exactly, so 101 adds nothing.
TEST_F(Formulas, PlaneSpeedCap) {
  for (auto [in, out] :
       {std::pair{40.0f, 40.0f}, {50.0f, 50.0f}, {80.0f, 65.0f}, {100.0f, 75.0f}, {101.0f, 75.0f}})
    EXPECT_FLOAT_EQ(H().GetPlaneNewSpeed(in), out) << in;
}

// The growth compounds: virus level 52 is two steps above 50, so 10 becomes 10 x 1.02 x 1.02 =
// 10.404.
TEST_F(Formulas, PlaneAttackGrowsTwoPercentPerVirusLevelAboveFifty) {
  for (auto [venom, expect] :
       {std::pair{0, 10.0f}, {50, 10.0f}, {51, 10.0f * 1.02f}, {52, 10.0f * 1.02f * 1.02f}}) {
    G::venomLevelID = venom;
    EXPECT_FLOAT_EQ(H().GetPlaneAtk(10), expect) << venom;
  }
}

// The rate is the plane's speed times its attack, here 2 x 10 x plane ID, divided on early levels
// by a power of 1.1. Plane 10 gives 200 on levels 14 and 20 but about 77.1 on level 4; plane 2 on
// level 0 gives 40 / 1.21, about 33.1.
TEST_F(Formulas, LevelHpRateFollowsThePlaneAndTheLevelNumber) {
  std::vector<MergeTargetStruct> planes;
  for (int id = 1; id <= 10; ++id) planes.push_back(testdata::Plane(id, 10.0 * id, 2));
  SetTable("MergeTarget", testdata::Rows(planes));
  struct Case {
    int levelID, maxPlaneID;
    float factor;
  };
  for (Case c : {Case{14, 10, 1.0f}, Case{20, 10, 1.0f}, Case{4, 10, 1.0f / std::pow(1.1f, 10.0f)},
                 Case{0, 2, 1.0f / std::pow(1.1f, 2.0f)}}) {
    float base = 2.0f * 10.0f * static_cast<float>(c.maxPlaneID);
    EXPECT_FLOAT_EQ(H().GetLevelDynamicRate(c.levelID, c.maxPlaneID), base * c.factor)
        << "level " << c.levelID << " plane " << c.maxPlaneID;
  }
  // Virus level 51 is one step above 50, so the attack of 100 enters as 102 and the rate becomes
  // 204.
  G::venomLevelID = 51;
  EXPECT_FLOAT_EQ(H().GetLevelDynamicRate(14, 10), 2.0f * (100.0f * 1.02f));
}

// Speed times attack again: 3 x 40 for plane 3 and 2 x 10 for plane 1, with no further factor.
// Plane 25 gets 2 x 10 scaled by 1.01 to the power -5, about 19.03.
TEST_F(Formulas, EndlessHpRateEasesOnlyForPlanesBelowTwenty) {
  EXPECT_FLOAT_EQ(H().GetEndlessLevelDynamicRate(3), 3.0f * 40.0f);
  EXPECT_FLOAT_EQ(H().GetEndlessLevelDynamicRate(1), 2.0f * 10.0f);
  std::vector<MergeTargetStruct> planes;
  for (int id = 1; id <= 25; ++id) planes.push_back(testdata::Plane(id, 10, 2));
  SetTable("MergeTarget", testdata::Rows(planes));
  EXPECT_FLOAT_EQ(H().GetEndlessLevelDynamicRate(25), 20.0f * std::pow(1.01f, -5.0f));
}

// Four failures make three steps, 0.93 cubed, about 0.804. A fourth step would give about 0.748,
// so the floor of 0.8 takes over at five failures.
TEST_F(Formulas, EachFailureAfterTheFirstLowersCubeHpBySevenPercentDownToEighty) {
  for (auto [fails, rate] : {std::pair{0, 1.0f},
                             {1, 1.0f},
                             {2, 0.93f},
                             {3, 0.93f * 0.93f},
                             {4, 0.93f * 0.93f * 0.93f},
                             {5, 0.8f},
                             {40, 0.8f}}) {
    G::levelFailCount = fails;
    EXPECT_NEAR(H().GetHpRateWithEasyGrade(), rate, 1e-6) << fails;
  }
}

TEST_F(Formulas, SubLevelHpRates) {
  // Two failures put a factor of 0.93 into the normal level's rate. The gold and endless rates
  // below are computed with the same count and come out without it.
  G::levelFailCount = 2;
  struct Case {
    int sub;
    float rate;
  };
  // Level index 1 has the rates 1.1, 1.6 and 2.1, so part 1 gives 1.6 x 2 x 0.93 = 2.976. A part
  // outside 0 to 2 uses the first rate.
  for (Case c : {Case{0, 1.1f}, Case{1, 1.6f}, Case{2, 2.1f}, Case{3, 1.1f}, Case{-1, 1.1f}})
    EXPECT_FLOAT_EQ(H().GetSubLevelHpRate(1, c.sub, 2.0f), c.rate * 2.0f * 0.93f) << c.sub;
  EXPECT_FLOAT_EQ(H().GetSubLevelHpRateWithGoldLevel(2.0f, 1), 1.75f * 2.0f);
  EXPECT_FLOAT_EQ(H().GetSubLevelHpRateWithGoldLevel(2.0f, 0), 1.25f * 2.0f);
  // Index 2 goes back to the first rate, 1.25, and not to the 0.5 further along the row.
  EXPECT_FLOAT_EQ(H().GetSubLevelHpRateWithGoldLevel(2.0f, 2), 1.25f * 2.0f);
  EXPECT_FLOAT_EQ(H().GetSubLevelHpRateWithEndlessLevel(2.0f, 0), 1.5f * 2.0f);
  EXPECT_FLOAT_EQ(H().GetSubLevelHpRateWithEndlessLevel(2.0f, 1), 2.5f * 2.0f);
}

TEST_F(Formulas, BossHp) {
  G::levelDynamicRate = 2;
  G::levelID = 1;
  G::levelFailCount = 2;
  // Level rate 2, boss HP 10, boss factor 4 from level index 1 and 0.93 for two failures make
  // 74.4.
  EXPECT_FLOAT_EQ(H().GetBossHp(10), 2.0f * 10.0f * 4.0f * 0.93f);
  // The boss's own cubes are not eased for the failures.
  EXPECT_FLOAT_EQ(H().GetBossSkillCubeHp(0.5f), 2.0f * 0.5f * 4.0f);
  G::gameType = LevelType::Endless;
  G::endlessLevelDynamicRate = 3;
  // In endless play the endless rate alone multiplies the HP; the level and the failure count are
  // still set but have no effect.
  EXPECT_FLOAT_EQ(H().GetBossHp(10), 30.0f);
  EXPECT_FLOAT_EQ(H().GetBossSkillCubeHp(0.5f), 1.5f);
}

TEST_F(Formulas, CubeHpIsDrawnFromItsRangeAtLeastOne) {
  for (int i = 0; i < 50; ++i) {
    // The range 2 to 4 of the first cube is multiplied by the rate 10, so a draw lies between 20
    // and 40.
    float hp = H().GetCubeHp(10, 0);
    EXPECT_GE(hp, 20.0f);
    EXPECT_LE(hp, 40.0f);
  }
  // A rate of 0.01 would give at most 0.04, which is raised to 1.
  EXPECT_GE(H().GetCubeHp(0.01f, 0), 1.0f);
  EXPECT_FLOAT_EQ(H().GetCubeHp(10, 1), 1.0f) << "an empty range gives the least HP";
  EXPECT_FLOAT_EQ(H().GetCubeTotalHp(3, 5), 7.5f);
}

TEST_F(Formulas, BattleFlags) {
  struct Case {
    bool shield, super, goldWin, die;
    bool unhurt, canGetItem;
  };
  for (Case c : {Case{false, false, false, false, false, true}, Case{true, false, false, false, true, true},
                 Case{false, true, false, true, true, true}, Case{false, false, true, false, true, true},
                 Case{false, false, true, true, true, false}}) {
    // Shield, super rush or a won gold level is each enough to be unhurt. Items are refused in the
    // last case, where a gold win and death come together; death during a super rush does not stop
    // them.
    G::isShield = c.shield;
    G::isSuper = c.super;
    G::isGoldLevelWin = c.goldWin;
    G::isDie = c.die;
    EXPECT_EQ(H().IsUnHurt(), c.unhurt);
    EXPECT_EQ(H().IsCanGetItem(), c.canGetItem);
  }
  EXPECT_FLOAT_EQ(H().GetGamingDiamondValue(), 1.0f);
}

TEST_F(Formulas, ProgressAndBestDistance) {
  H().AddLevelProgress(2.5f);
  H().AddLevelProgress(1.0f);
  EXPECT_FLOAT_EQ(G::curlevelProgress, 3.5f);
  G::endlessBestDistance = 10;
  EXPECT_FLOAT_EQ(H().GetEndlessBestDistance(), 10.0f);
  G::curlevelProgress = 12;
  // Reading the best distance also raises the stored record when the current progress has passed
  // it, so this call changes endlessBestDistance.
  EXPECT_FLOAT_EQ(H().GetEndlessBestDistance(), 12.0f);
  EXPECT_FLOAT_EQ(G::endlessBestDistance, 12.0f);
}

TEST_F(Formulas, CubeSpeedByBattleKind) {
  struct Case {
    LevelType type;
    int progress;
    float speed;
  };
  // Normal levels run at 3, 4 or 5 by progress, which is clamped to 0 to 2, and the virus case
  // agrees with them. Gold gives 5, and endless adds this offset: 3 + 1.5 = 4.5.
  G::endlessSpeedOffset = 1.5f;
  for (Case c : {Case{LevelType::Level, 0, 3}, Case{LevelType::Level, 1, 4}, Case{LevelType::Level, 2, 5},
                 Case{LevelType::Level, 7, 5}, Case{LevelType::Level, -1, 3}, Case{LevelType::Virus, 1, 4},
                 Case{LevelType::Gold, 0, 5}, Case{LevelType::Endless, 0, 4.5f}}) {
    G::gameType = c.type;
    G::levelProgress = c.progress;
    // The argument is not the speed: 3 here and 1.5 in the rush test both lead to 4 at progress 1.
    // Without a rush there is no timer, so the handle is empty.
    EXPECT_FALSE(H().SetGamingSpeed(3));
    EXPECT_FLOAT_EQ(G::cubeMoveSpeed, c.speed) << static_cast<int>(c.type) << " " << c.progress;
  }
}

TEST_F(Formulas, TheSuperRushRunsAtThirtyUntilItsTimerEnds) {
  G::gameType = LevelType::Level;
  G::levelProgress = 1;
  G::isSuper = true;
  engine::TimerHandle timer = H().SetGamingSpeed(1.5f);
  ASSERT_TRUE(timer);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 30);
  runtime_->StepFrames(55);  // 0.92 s
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 30);
  // 65 frames are about 1.08 s. The rush is over by then, and the speed is again that of progress
  // 1.
  runtime_->StepFrames(10);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 4);
  EXPECT_TRUE(G::isSuper) << "clearing the flag is the item's business";
}

TEST_F(Formulas, ModulesAreMirroredOnlyWhereTheBattleAllowsIt) {
  // Counts the mirrored results in 400 draws for one kind of battle and level.
  auto mirrored = [](LevelType type, int levelID) {
    G::gameType = type;
    G::levelID = levelID;
    int n = 0;
    for (int i = 0; i < 400; ++i) n += H().IsReverse() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(mirrored(LevelType::Virus, 40), 0);
  EXPECT_EQ(mirrored(LevelType::Level, 30), 0);
  int level = mirrored(LevelType::Level, 31);
  int gold = mirrored(LevelType::Gold, 0);
  int endless = mirrored(LevelType::Endless, 0);
  // 49 draws in 100 are above 50.
  for (int n : {level, gold, endless}) {
    // About 196 of 400 are expected, so the bounds leave wide room on both sides.
    EXPECT_GT(n, 150);
    EXPECT_LT(n, 250);
  }
}

TEST_F(Formulas, MirroringAModuleMakesANewGrid) {
  auto mirrored = H().GetReverseLevelMod(LevelModConfig::MOD_11);
  ASSERT_EQ(mirrored.size(), LevelModConfig::MOD_11.size());
  // Rows are reversed from side to side while their order stays: the front row {5, 2, -1, -1, -1}
  // is still in front.
  EXPECT_EQ(mirrored.front(), (LevelModConfig::Row{-1, -1, -1, 2, 5}));
  EXPECT_EQ(mirrored.back(), (LevelModConfig::Row{-1, -1, 17, -1, -1}));
  // MOD_11 is one shared grid, so mirroring it in place would change it for later uses.
  EXPECT_EQ(LevelModConfig::MOD_11.front(), (LevelModConfig::Row{5, 2, -1, -1, -1}));
}

TEST_F(Formulas, TheTotalProgressOfALevelCountsItsModuleRowsWithoutTheirBorderRows) {
  // Level row 0 plays sub-level 1 (MOD_1 and MOD_11) three times: 3 x ((2 - 1) + (10 - 1)).
  H().SetTotalLevelProgress(0);
  EXPECT_EQ(G::levelTotalProgress, 30);
  // Module 1 adds its single row, modules 0 and 134 add nothing, and the level plays this
  // sub-level three times: 3 x 1 = 3.
  SetTable("SubLevel", R"([{"ID":1,"Levels":[1,0,134]}])");
  engine::log::LogCapture log;
  H().SetTotalLevelProgress(0);
  EXPECT_EQ(G::levelTotalProgress, 3) << "modules that do not exist count nothing";
  EXPECT_TRUE(log.Contains("module 134"));
}

TEST_F(Formulas, ProgressIsAnnouncedToTheBattleDisplays) {
  struct Listener : engine::mvc::Mediator {
    Listener() : Mediator("ProgressListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"BATTLE_VIEW_PROGRESS"}; }
    void HandleNotification(const engine::mvc::Notification&) override { ++heard; }
    int heard = 0;
  };
  auto listener = std::make_unique<Listener>();
  // The facade takes ownership in the next step; the raw pointer stays usable while the mediator
  // is registered.
  Listener* l = listener.get();
  ApplicationFacade::Instance().RegisterMediator(std::move(listener));
  H().AddLevelProgress(1);
  EXPECT_EQ(l->heard, 1);
}

}  // namespace
