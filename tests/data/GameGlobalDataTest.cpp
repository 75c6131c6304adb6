#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "engine/store/PreferenceStore.h"

using testdata::DataTest;
using G = GameGlobalData;

namespace {

class GlobalState : public DataTest {};

TEST_F(GlobalState, StartsAtTheDocumentedDefaultsAndResetsToThem) {
  G::gold = 5;
  G::endlessBossCount = 7;
  G::WeaponRangeLevels = {1, 2};
  G::GameState = GameState::Pause;
  G::ResetForTests();
  EXPECT_EQ(G::gold, 0);
  EXPECT_EQ(G::endlessBossCount, -1);
  EXPECT_TRUE(G::WeaponRangeLevels.empty());
  EXPECT_EQ(G::GameState, GameState::Main);
  EXPECT_EQ(G::NewPlayerGuideIndex, -1);
  EXPECT_EQ(G::luckDrawFreeCount, 3);
  EXPECT_TRUE(G::isCanPause);
  EXPECT_FLOAT_EQ(G::curDpsDve, 2.7f);
  EXPECT_EQ(G::PreWeaponID, -1);
  EXPECT_EQ(G::TaskFirePowerCost, "0");
  EXPECT_DOUBLE_EQ(G::sceneBuffBattleGold, 1.0);
}

TEST_F(GlobalState, WeaponUnlockReturnsTheWeaponOfThatLevelAndCountsTheOpenOnes) {
  struct Case {
    int level, weapon, open;
  };
  for (Case c :
       {Case{1, 0, 1}, Case{3, 1, 2}, Case{4, -1, 2}, Case{9, 4, 5}, Case{0, -1, 0}, Case{20, -1, 5}}) {
    EXPECT_EQ(G::GetWeaponUnlock(c.level), c.weapon) << c.level;
    EXPECT_EQ(G::OpenWeaponCount, c.open) << c.level;
  }
}

TEST_F(GlobalState, MapRewardIndexStopsAtTheLastThreshold) {
  G::GetMapAttribute();
  G::CurMapRewardId[0] = 1;
  G::CurMapRewardId[1] = 7;
  EXPECT_EQ(G::GetRewardId(0), 1);
  EXPECT_EQ(G::GetRewardId(1), 2);
  EXPECT_EQ(G::GetRewardId(11), 0) << "no such map entry";
}

TEST_F(GlobalState, AnEntryWithoutThresholdsNeitherIndexesBeforeItsStartNorHasAReward) {
  std::vector<MapStruct> maps(11, MapStruct{1, {}, {}});
  SetTable("Map", testdata::Rows(maps));
  G::GetMapAttribute();
  G::CurMapKillCount[0] = 100;
  EXPECT_EQ(G::GetRewardId(0), 0);
  EXPECT_FALSE(G::HasReward());
}

TEST_F(GlobalState, ARewardIsDueWhenTheKillsReachTheNextThresholdOfAnOpenEntry) {
  G::GetMapAttribute();
  EXPECT_FALSE(G::HasReward());
  G::CurMapKillCount[3] = 9;
  EXPECT_FALSE(G::HasReward());
  G::CurMapKillCount[3] = 10;
  EXPECT_TRUE(G::HasReward());
  G::MapArriveMax[3] = 1;
  EXPECT_FALSE(G::HasReward());
  G::MapArriveMax[3] = 0;
  G::CurMapRewardId[3] = 1;
  EXPECT_FALSE(G::HasReward());
  G::CurMapKillCount[3] = 20;
  EXPECT_TRUE(G::HasReward());
}

TEST_F(GlobalState, TryOutFlagsAreSavedUnderTheirNames) {
  Store().SetInt("WeaponMax", 1);
  Store().SetInt("WingMan", 2);
  G::SetTryOut(TryOutType::None);
  EXPECT_TRUE(Store().HasKey("None"));
  EXPECT_EQ(Store().GetInt("None", 9), 0);
  EXPECT_EQ(G::GetTryOut(TryOutType::WeaponMax), 1);
  EXPECT_EQ(G::GetTryOut(TryOutType::WingMan), 2);
}

TEST_F(GlobalState, TheFirstExitMarksOnlyTheFirstRun) {
  G::SetFirstExit();
  EXPECT_TRUE(G::IsFirstExit);
  EXPECT_EQ(Store().GetInt("firstExit", 0), 1);
  Restart();
  G::SetFirstExit();
  EXPECT_FALSE(G::IsFirstExit);
}

TEST_F(GlobalState, AWeaponRisesWhileItsNextLevelStaysBelowItsLevelCount) {
  G::WeaponID = 2;
  G::InitWeaponLevel();
  for (int level = 0; level < 9; ++level) {
    EXPECT_TRUE(G::GetCurRange()) << level;
    G::WeaponRangeLevelUp();
  }
  EXPECT_EQ(G::GetWeaponRangeLevel(2), 9);
  EXPECT_FALSE(G::GetCurRange());
  EXPECT_TRUE(G::GetCurPower());
  G::WeaponPowerLevelUp();
  EXPECT_EQ(G::GetWeaponPowerLevel(2), 1);
  EXPECT_EQ(G::GetWeaponRangeLevel(1), 0);
}

TEST_F(GlobalState, NoWeaponChosenCanNeitherRiseNorBeBought) {
  G::WeaponID = -1;
  G::InitWeaponLevel();
  G::diamond = 1e9f;
  EXPECT_FALSE(G::GetCurRange());
  EXPECT_FALSE(G::GetCurPower());
  EXPECT_FALSE(G::IsDiamondLvUp());
  G::WeaponRangeLevelUp();
  EXPECT_EQ(G::WeaponRangeLevels, (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(GlobalState, ADiamondUpgradeNeedsThePriceOfTheCurrentRangeLevel) {
  G::WeaponID = 1;
  G::InitWeaponLevel();
  G::WeaponRangeLevels[1] = 2;  // row 2 costs "30"
  G::diamond = 29;
  EXPECT_FALSE(G::IsDiamondLvUp());
  G::diamond = 30;
  EXPECT_TRUE(G::IsDiamondLvUp());
}

TEST_F(GlobalState, WeaponColumnsByWeaponId) {
  WeaponLevelStruct row = testdata::WeaponLevel(0);
  EXPECT_EQ(G::GetWeaponScaleTxt(0, row), "1.5");
  EXPECT_EQ(G::GetWeaponScaleTxt(1, row), "2.5");
  EXPECT_EQ(G::GetWeaponScaleTxt(4, row), "5.5");
  EXPECT_EQ(G::GetWeaponScaleTxt(5, row), "0");
  G::curDpsDve = 1.35f;
  EXPECT_FLOAT_EQ(G::GetWeaponFire(3, row), 500.0f);
  EXPECT_FLOAT_EQ(G::GetWeaponFire(-1, row), 0.0f);
  EXPECT_FLOAT_EQ(G::GetWeaponScaleCostTxt(2, row), 10.0f);
  EXPECT_FLOAT_EQ(G::GetWeaponFireCostTxt(4, row), 1e6f);
  EXPECT_FLOAT_EQ(G::GetWeaponFireCostTxt(5, row), 0.0f);
}

TEST_F(GlobalState, KillsNeededForAVirusDoubleWithEachDivision) {
  for (auto [divide, hits] : {std::pair{1, 1}, {2, 2}, {3, 4}, {5, 16}, {0, 0}}) {
    G::NeedHitCount = 0;
    G::SetNeedHitCount(divide);
    EXPECT_EQ(G::NeedHitCount, hits) << divide;
    G::SetCleanVenomNeedHitCount(divide);
    EXPECT_EQ(G::NeedHitCount, 0);
  }
  EXPECT_EQ(G::actualVenomLevelID(), 1);
}

TEST_F(GlobalState, DailyTaskValuesRoundTrip) {
  EXPECT_EQ(G::GetTaskTime(), 0);
  EXPECT_EQ(G::GetTodayEaring(), "1K");
  G::TaskRefresh = 4;
  EXPECT_EQ(G::GetTaskRefresh(), 4) << "defaults to the current value";
  G::SetTaskTime(9007199254740993LL);
  G::SetTaskRefresh(1);
  G::SetTodayEaring("2.5M");
  Restart();
  EXPECT_EQ(G::GetTaskTime(), 9007199254740993LL);
  EXPECT_EQ(G::GetTaskRefresh(), 1);
  EXPECT_EQ(G::GetTodayEaring(), "2.5M");
}

TEST_F(GlobalState, StoredPropertiesReadTheirDefaults) {
  EXPECT_EQ(G::VenomModle(), 0);
  EXPECT_EQ(G::BG_ID(), 6);
  G::VenomModle(1);
  G::BG_ID(8);
  EXPECT_EQ(G::VenomModle(), 1);
  EXPECT_EQ(G::BG_ID(), 8);
}

}  // namespace
