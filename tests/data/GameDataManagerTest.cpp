/*
 * Checks that GameDataManager carries the game state through the preference store: InitData fills
 * GameGlobalData from the store or from defaults, and SaveData writes it back. A second run is
 * made with Restart, which clears the state in memory but keeps the store, so what a test then
 * loads has come from there. Further tests damage single keys, shorten tables under a save, and
 * place extra steps into the manager's sequence to check their order and that a save goes through
 * whole or not at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataFixture.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"

using testdata::DataTest;
using G = GameGlobalData;

namespace {

GameDataManager& M() {
  return GameDataManager::Instance();
}

// A state in which every saved value differs from its default.
void SetEverySavedValue() {
  // The values must also pass the checks made on loading: plane 3 is the last of three, scenes 4
  // and 7 are in the table, and weapon 3 lies within 0 to 4. Keep to the default tables when
  // changing them.
  G::gold = 98765.25;
  G::diamond = 42.5f;
  G::unlockID = 3;
  G::planeID = 2;
  G::isSound = false;
  G::IsShake = false;
  G::speedUpRate = 2;
  // This number has no exact binary form and is later compared for equality, so the stored text
  // must carry enough digits to give back the same double.
  G::speedupTime = 123.456;
  G::levelID = 2;
  // Set although it is not saved: after a restart it has to be back at 0.
  G::levelDynamicRate = 7;
  G::planeGift = {1, 3};
  G::planeAirdropGift = {2};
  G::goldLevelFreeCount = 1;
  // The half second needs double precision; a float cannot hold a number of this size with its
  // fraction.
  G::goldLevelRefreshTime = 1767225600.5;
  G::isFirstGoldLevel = false;
  G::NewPlayerGuideIndex = -1;
  G::maxLevel = 4;
  G::luckDrawFreeCount = 1;
  G::luckDrawRefreshTime = 1767225700.25;
  G::sceneBoughtIDs = {4, 7};
  G::endlessLevelFreeCount = 2;
  G::endlessLevelVideoCount = 1;
  G::isFirstEndless = false;
  G::endlessBestDistance = 321.5f;
  G::levelFailCount = 3;
  G::gradeGP = true;
  G::MergeAutoTime = 1767225800;
  G::IsAirPlaneFree = false;
  G::IsSupplyBoxFree = true;
  G::IsPlaneLveleUpFree = false;
  G::venomLevelID = 1;
  G::WeaponID = 3;
  G::WeaponRangeLevels = {1, 2, 3, 4, 5};
  G::WeaponPowerLevels = {5, 4, 3, 2, 1};
  G::FirstUseMax = 1;
  G::FirstUseWingman = 2;
  G::CurMapKillCount = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  G::CurMapRewardId = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1};
  G::MapArriveMax = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
  G::KillType = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  G::CurMapRewardType = 1;
}

// Call this after Restart and InitData; before that the fields still hold what SetEverySavedValue
// put there, and the checks prove nothing about the store.
void ExpectEverySavedValue() {
  EXPECT_DOUBLE_EQ(G::gold, 98765.25);
  EXPECT_FLOAT_EQ(G::diamond, 42.5f);
  EXPECT_EQ(G::unlockID, 3);
  EXPECT_EQ(G::planeID, 2);
  EXPECT_FALSE(G::isSound);
  EXPECT_FALSE(G::IsShake);
  EXPECT_FLOAT_EQ(G::speedUpRate, 2);
  EXPECT_EQ(G::speedupTime, 123.456);
  EXPECT_EQ(G::levelID, 2);
  EXPECT_FLOAT_EQ(G::levelDynamicRate, 0) << "the level rate is never saved";
  EXPECT_EQ(G::planeGift, (std::vector<int>{1, 3}));
  EXPECT_EQ(G::planeAirdropGift, (std::vector<int>{2}));
  EXPECT_EQ(G::goldLevelFreeCount, 1);
  EXPECT_EQ(G::goldLevelRefreshTime, 1767225600.5);
  EXPECT_FALSE(G::isFirstGoldLevel);
  EXPECT_EQ(G::NewPlayerGuideIndex, -1);
  EXPECT_EQ(G::maxLevel, 4);
  EXPECT_EQ(G::luckDrawFreeCount, 1);
  EXPECT_EQ(G::luckDrawRefreshTime, 1767225700.25);
  EXPECT_EQ(G::sceneBoughtIDs, (std::vector<int>{4, 7}));
  EXPECT_EQ(G::endlessLevelFreeCount, 2);
  EXPECT_EQ(G::endlessLevelVideoCount, 1);
  EXPECT_FALSE(G::isFirstEndless);
  EXPECT_FLOAT_EQ(G::endlessBestDistance, 321.5f);
  EXPECT_EQ(G::levelFailCount, 3);
  EXPECT_TRUE(G::gradeGP);
  EXPECT_EQ(G::MergeAutoTime, 1767225800);
  EXPECT_FALSE(G::IsAirPlaneFree);
  EXPECT_TRUE(G::IsSupplyBoxFree);
  EXPECT_FALSE(G::IsPlaneLveleUpFree);
  EXPECT_EQ(G::venomLevelID, 1);
  EXPECT_EQ(G::WeaponID, 3);
  // SetEverySavedValue does not set this one: loading takes it from the weapon ID.
  EXPECT_EQ(G::PreWeaponID, 3);
  EXPECT_EQ(G::WeaponRangeLevels, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(G::WeaponPowerLevels, (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_EQ(G::FirstUseMax, 1);
  EXPECT_EQ(G::FirstUseWingman, 2);
  EXPECT_EQ(G::CurMapKillCount, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(G::CurMapRewardId, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1}));
  EXPECT_EQ(G::MapArriveMax, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(G::KillType, (std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(G::CurMapRewardType, 1);
}

class LoadAndSave : public DataTest {};

TEST_F(LoadAndSave, AFreshStoreStartsTheFirstRun) {
  M().InitData();
  EXPECT_DOUBLE_EQ(G::gold, 1000);
  EXPECT_EQ(G::unlockID, 1);
  EXPECT_EQ(G::planeID, 1);
  EXPECT_TRUE(G::isSound);
  EXPECT_FLOAT_EQ(G::speedUpRate, 1);
  EXPECT_EQ(G::goldLevelFreeCount, 2);
  EXPECT_EQ(G::NewPlayerGuideIndex, 0);
  EXPECT_TRUE(G::IsAirPlaneFree);
  EXPECT_EQ(G::WeaponID, -1);
  EXPECT_EQ(G::PreWeaponID, -1);
  EXPECT_TRUE(G::IsFirstExit);
  // InitData writes this mark itself, without a SaveData, so the next run knows that it is not the
  // first even when nothing else was saved.
  EXPECT_EQ(Store().GetInt("firstExit", 0), 1);
  // The parentheses make five zeros, one for each weapon; braces would make a list of the two
  // numbers 5 and 0.
  EXPECT_EQ(G::WeaponRangeLevels, (std::vector<int>(5, 0)));
  EXPECT_EQ(G::KillType, (std::vector<int>(11, -1)));
  EXPECT_EQ(G::TenMinutesEaring, "1K");
}

TEST_F(LoadAndSave, ASaveAndANewRunKeepEverySavedValue) {
  M().InitData();
  SetEverySavedValue();
  M().SaveData();
  Restart();
  M().InitData();
  ExpectEverySavedValue();
  EXPECT_FALSE(G::IsFirstExit) << "the second run is not the first";
}

TEST_F(LoadAndSave, ASaveRightAfterALoadWritesTheSameValuesAndTheUnusedTryOutsUnderNone) {
  M().InitData();
  M().SaveData();
  // The fallback of 9 tells a stored 0 from a missing key.
  EXPECT_EQ(Store().GetInt("None", 9), 0);
  EXPECT_FALSE(Store().HasKey("WeaponMax"));
  EXPECT_FALSE(Store().HasKey("WingMan"));
  Restart();
  M().InitData();
  EXPECT_DOUBLE_EQ(G::gold, 1000);
  EXPECT_EQ(G::luckDrawFreeCount, 3);
  EXPECT_EQ(G::WeaponID, -1);

  // The same with a full state: load, save at once, then load again. A value that the load changes
  // or the second save drops would show in the last check.
  SetEverySavedValue();
  M().SaveData();
  Restart();
  M().InitData();
  M().SaveData();
  Restart();
  M().InitData();
  ExpectEverySavedValue();
}

struct Corruption {
  const char* name;
  // Writes straight to the store, past SaveData, so it can put values there that the game would
  // not save.
  std::function<void(engine::PreferenceStore&)> write;
  std::function<void()> expectDefault;
};

class CorruptValues : public DataTest, public ::testing::WithParamInterface<Corruption> {};

TEST_P(CorruptValues, FallBackToTheirDefaultAndKeepTheRestOfTheSave) {
  M().InitData();
  SetEverySavedValue();
  M().SaveData();
  // The damage comes after the save, which would otherwise overwrite it, and before the restart,
  // so that the next load meets it.
  GetParam().write(Store());
  Restart();
  M().InitData();
  GetParam().expectDefault();
  // The values of the other keys are untouched.
  EXPECT_EQ(G::endlessLevelFreeCount, 2);
  EXPECT_EQ(G::maxLevel, 4);
  EXPECT_EQ(G::CurMapKillCount[10], 11);
}

// Each case damages one key. Texts fail as a whole: "12,5" is not read as 12, and "1e999" is
// beyond a double. IDs and levels are held to the tables: with three planes 40 is invalid, and a
// range level of 10 equals the weapon's maximum. In the gift and scene lists a bad element is
// dropped and the rest kept, so gifts {1, 3} with 99 in place of the 1 load as {3}, while a
// negative count empties the list. In the weapon and map lists the element returns to its default
// in place.
INSTANTIATE_TEST_SUITE_P(
    Keys, CorruptValues,
    ::testing::Values(Corruption{"GoldText", [](auto& s) { s.SetString("GameGold", "12,5"); },
                                 [] { EXPECT_DOUBLE_EQ(G::gold, 1000); }},
                      Corruption{"GoldNotANumber", [](auto& s) { s.SetString("GameGold", "lots"); },
                                 [] { EXPECT_DOUBLE_EQ(G::gold, 1000); }},
                      Corruption{"SpeedUpTimeText", [](auto& s) { s.SetString("SpeedUpTime", "1e999"); },
                                 [] { EXPECT_DOUBLE_EQ(G::speedupTime, 0); }},
                      Corruption{"UnlockPastThePlanes", [](auto& s) { s.SetInt("GameUnLockID", 40); },
                                 [] { EXPECT_EQ(G::unlockID, 1); }},
                      Corruption{"ChosenPlaneZero", [](auto& s) { s.SetInt("GameCurPlaneID", 0); },
                                 [] { EXPECT_EQ(G::planeID, 1); }},
                      Corruption{"LevelNegative", [](auto& s) { s.SetInt("GameLevelID", -1); },
                                 [] { EXPECT_EQ(G::levelID, 0); }},
                      Corruption{"VirusLevelNegative", [](auto& s) { s.SetInt("VenomLevelID", -2); },
                                 [] { EXPECT_EQ(G::venomLevelID, 0); }},
                      Corruption{"NegativeCount", [](auto& s) { s.SetInt("LuckDrawFreeCount", -5); },
                                 [] { EXPECT_EQ(G::luckDrawFreeCount, 3); }},
                      Corruption{"SpeedUpRateZero", [](auto& s) { s.SetFloat("SpeedUpRate", 0); },
                                 [] { EXPECT_FLOAT_EQ(G::speedUpRate, 1); }},
                      Corruption{"GiftListCount", [](auto& s) { s.SetInt("GamingPlaneGiftIDCount", -1); },
                                 [] { EXPECT_TRUE(G::planeGift.empty()); }},
                      Corruption{"GiftListElement", [](auto& s) { s.SetInt("GamingPlaneGiftID0", 99); },
                                 [] { EXPECT_EQ(G::planeGift, (std::vector<int>{3})); }},
                      Corruption{"UnknownScene", [](auto& s) { s.SetInt("BoughtSceneIDs1", 5); },
                                 [] { EXPECT_EQ(G::sceneBoughtIDs, (std::vector<int>{4})); }},
                      Corruption{"WeaponIdPastTheWeapons", [](auto& s) { s.SetInt("CurWeaponID", 5); },
                                 [] {
                                   // The weapons are 0 to 4, so 5 is refused, and PreWeaponID
                                   // follows the corrected ID instead of the stored one.
                                   EXPECT_EQ(G::WeaponID, -1);
                                   EXPECT_EQ(G::PreWeaponID, -1);
                                 }},
                      Corruption{"WeaponLevelAtItsCount", [](auto& s) { s.SetInt("WeaponRangeLevel2", 10); },
                                 [] { EXPECT_EQ(G::WeaponRangeLevels[2], 0); }},
                      Corruption{"TryOutFlagOfAnotherKind", [](auto& s) { s.SetInt("WingMan", 1); },
                                 [] { EXPECT_EQ(G::FirstUseWingman, 0); }},
                      Corruption{"MapKillTypeBelowRange", [](auto& s) { s.SetInt("MapKillType5", -7); },
                                 [] { EXPECT_EQ(G::KillType[5], -1); }},
                      Corruption{"MapArriveMaxNotAFlag", [](auto& s) { s.SetInt("MapArriveMax1", 3); },
                                 [] { EXPECT_EQ(G::MapArriveMax[1], 0); }},
                      Corruption{"TaskTimeText", [](auto& s) { s.SetString("TaskTime", "soon"); },
                                 [] { EXPECT_EQ(G::TaskTime, 0); }},
                      Corruption{"DailyEarningText", [](auto& s) { s.SetString("dailyEaring", "1.2.3K"); },
                                 [] { EXPECT_EQ(G::TenMinutesEaring, "1K"); }}),
    [](const auto& p) { return std::string(p.param.name); });

// A table that lost rows under a save: the level and the virus level past its new end stay at the
// end, where the last row is played, instead of starting again at the first level.
TEST_F(LoadAndSave, ALevelPastTheEndOfAShortenedTableIsHeldAtItsLastRow) {
  // A level counts from zero and may equal the row count, which means that all rows are won. So 3
  // on 2 rows is held at 2, 2 and 1 on 2 rows stay as they are, and 40 on 3 rows becomes 3. The
  // virus level follows the same rule.
  struct Case {
    int savedLevel, savedVirusLevel;
    int levelRows, virusRows;
    int expectLevel, expectVirusLevel;
  };
  // The default tables have 3 levels and 2 virus levels.
  for (Case c :
       {Case{3, 2, 2, 1, 2, 1}, Case{2, 1, 2, 1, 2, 1}, Case{1, 0, 2, 1, 1, 0}, Case{40, 9, 3, 2, 3, 2}}) {
    SCOPED_TRACE(::testing::Message() << "saved level " << c.savedLevel << " on " << c.levelRows << " rows");
    // The round before left a shortened table, so the three levels are put back before a full
    // state is saved.
    SetTable("Level", testdata::Rows<LevelStruct>({testdata::Level(1, 1.0, 1.5, 2.0, 1, 3.0),
                                                   testdata::Level(2, 1.1, 1.6, 2.1, 2, 4.0),
                                                   testdata::Level(3, 1.2, 1.7, 2.2, 1, 5.0)}));
    Restart();
    M().InitData();
    SetEverySavedValue();
    M().SaveData();
    // Written directly to the store, since values such as 40 lie beyond the tables in force at
    // this point.
    Store().SetInt("GameLevelID", c.savedLevel);
    Store().SetInt("VenomLevelID", c.savedVirusLevel);
    std::vector<LevelStruct> levels;
    for (int id = 1; id <= c.levelRows; ++id) levels.push_back(testdata::Level(id, 1.0, 1.5, 2.0, 1, 3.0));
    SetTable("Level", testdata::Rows(levels));
    std::vector<VenomModuleLevelStruct> viruses(static_cast<std::size_t>(c.virusRows),
                                                VenomModuleLevelStruct{0, {}, {}, 1, 0, "1", 0, 0, 0, {}});
    SetTable("VenomModuleLevel", testdata::Rows(viruses));
    // The shorter tables are in place before this restart, so the next InitData is the one that
    // meets the old save with the new tables.
    Restart();
    engine::log::LogCapture log;
    M().InitData();
    EXPECT_EQ(G::levelID, c.expectLevel);
    EXPECT_EQ(G::venomLevelID, c.expectVirusLevel);
    // A saved level equal to the row count is still within range and goes unreported.
    EXPECT_EQ(log.Contains("GameLevelID"), c.savedLevel > c.levelRows) << "a held level is reported";
    // The level row played is the table's last once the level is held at the end.
    EXPECT_EQ(GameDataHelper::Instance().GetCurLevelStruct().ID, std::min(c.expectLevel + 1, c.levelRows));
    // A held level sits at the end position itself, so the game treats the levels as finished: 3
    // held at 2 on two rows counts as the maximum.
    EXPECT_EQ(GameDataHelper::Instance().IsMaxCurLevel(), c.expectLevel == c.levelRows);
    EXPECT_EQ(G::maxLevel, 4) << "the rest of the save is kept";
  }
}

class SaveSteps : public DataTest {};

// Steps placed among the manager's own run where they are placed, on the load and on the save: each
// records what the own steps before it have already read or written.
TEST_F(SaveSteps, RunWhereTheyArePlacedAmongTheOwnSteps) {
  std::vector<std::string> seen;
  // The step functions outlive this call, so they take the name by value. The list is a local of
  // the test that lasts through the runs below, so a reference is enough for it.
  auto recorder = [&](const std::string& name) {
    return GameDataManager::Step{
        name,
        [&seen, name] {
          // Gold 0 and an empty KillType mean that the manager's own steps for them have not yet
          // run in this load.
          seen.push_back(name + " load: gold " + std::to_string(static_cast<int>(G::gold)) + ", maps " +
                         std::to_string(G::KillType.size()));
        },
        [&seen, name] {
          // HasKey sees the writes of the save still in progress, which lets a step tell what was
          // written before it.
          seen.push_back(name + " save: gold " + (Store().HasKey("GameGold") ? "saved" : "not saved") +
                         ", maps " + (Store().HasKey("MapKillType0") ? "saved" : "not saved"));
        }};
  };
  // An empty place puts the step ahead of the manager's own steps; a step name puts it after that
  // step.
  M().InsertStep({}, recorder("first"));
  M().InsertStep(GameDataManager::kRunState, recorder("middle"));
  M().InsertStep(GameDataManager::kMap, recorder("last"));

  M().InitData();
  // Emptied so that a key found during the save must have been written by that same save.
  Store().DeleteAll();
  M().SaveData();
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "first load: gold 0, maps 0",
                      "middle load: gold 1000, maps 0",
                      "last load: gold 1000, maps 11",
                      "first save: gold not saved, maps not saved",
                      "middle save: gold saved, maps not saved",
                      "last save: gold saved, maps saved",
                  }));
}

// A step that fails late in the save takes back every write before it, the placed steps' and the
// manager's own: the store keeps the previous save whole.
TEST_F(SaveSteps, AreAllOneTransaction) {
  int saves = 0;
  // The variable goes up with each attempt, while the stored counter keeps its new value when the
  // save goes through. A step with nothing to load passes a null load function.
  M().InsertStep({}, {"counter", nullptr, [&] { Store().SetInt("counter", ++saves); }});
  M().InitData();
  M().SaveData();
  ASSERT_EQ(Store().GetInt("counter", 0), 1);

  // Placed after the map step, so the counter and the gold have been written by the time it
  // throws.
  M().InsertStep(GameDataManager::kMap, {"refused", nullptr, [] { throw engine::StoreError("disk full"); }});
  G::gold = 5;
  engine::log::LogCapture log;
  // The error does not leave SaveData: it ends up in the log, and the caller goes on.
  M().SaveData();
  // The second save did run its steps, yet the store holds the counter 1 and the gold 1000 of the
  // first one; the writes of 2 and 5 were taken back.
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(Store().GetInt("counter", 0), 1);
  EXPECT_EQ(Store().GetString("GameGold", ""), "1000");
  EXPECT_TRUE(log.Contains("disk full"));
}

TEST_F(SaveSteps, APlaceAfterAnUnknownStepIsRefusedAndLeavesTheOrder) {
  auto before = M().StepNames();
  // An unknown place counts as an error in the calling code, hence logic_error. Comparing the
  // names afterwards shows that the step was not simply added somewhere else.
  EXPECT_THROW(M().InsertStep("no such step", {"lost", nullptr, [] {}}), std::logic_error);
  EXPECT_EQ(M().StepNames(), before);
}

}  // namespace
