/*
 * Tests the static state behind the game: that a reset restores its start values, and how the
 * weapon, map, virus and daily-task helpers compute from it. The tests write the static fields
 * directly, call a helper and read the result from its return value or from another field. Since
 * that state is shared by the whole process and the tests assume start values without setting
 * them, they depend on the DataTest fixture for a clean beginning. Values meant to outlive the
 * process are written, then read again after Restart().
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/DataFixture.h"
#include "engine/store/PreferenceStore.h"

using testdata::DataTest;
using G = GameGlobalData;

namespace {

class GlobalState : public DataTest {};

// One field of the game state: a value that is not its initial one, and the initial one.
struct Field {
  // Appears only in failure messages, where it tells which row of the table failed.
  const char* name;
  std::function<void()> change;
  // Compares with ==, floats included, so a reset has to restore the exact start value and not one
  // close to it.
  std::function<bool()> initial;
};
// The field is captured by reference and must outlive the returned closures, which holds for
// static members. Both values are captured by copy, because the parameters are gone once the
// function returns.
template <class T>
Field F(const char* name, T& field, T other, T initial) {
  return {name, [&field, other] { field = other; }, [&field, initial] { return field == initial; }};
}
// Naming the type through decltype lets a literal such as "" or {} convert to the field's own
// type. The preprocessor splits arguments at commas that braces don't protect, so a list of
// several elements needs parentheses around it, as in (Ints{1, 2}).
#define FIELD(name, other, initial) F<decltype(G::name)>(#name, G::name, other, initial)

using Ints = std::vector<int>;

// Every field with the value a fresh process starts with, written out here rather than taken from
// the code's own list, so that a field the reset forgets, or a changed start value, shows.
std::vector<Field> EveryField() {
  // The two values of a row must differ, or the test fails before it reaches the reset. The second
  // is what the process starts with, not what a first run loads: gold is 0 here, while an empty
  // store reads as 1000. Start values are not uniformly zero either; several ids start at -1 and
  // factors at 1. A new field needs a row here, as the reset test sees nothing outside this list.
  return {
      // Settings supplied with the build: none until start-up reads them.
      FIELD(AD_APPKEY, "k", ""),
      FIELD(AD_SECRET, "s", ""),
      FIELD(AD_INTER, "i", ""),
      FIELD(AD_INTER_BACKUPS, " i", ""),
      FIELD(AD_VEDIO, "v", ""),
      FIELD(AD_VEDIO2, "v2", ""),
      FIELD(AD_VEDIO3, "v3", ""),
      FIELD(AD_UMENKEY, "u", ""),
      FIELD(GARDE_URL, "https://store", ""),
      // Start-up and test flags.
      FIELD(WithOutSDK, true, false),
      FIELD(GameTest, GameTestState::Record, GameTestState::NoTest),
      FIELD(IsGameTest, true, false),
      FIELD(InitAd, true, false),
      FIELD(IsMatchTopScreen, true, false),
      // Game flow.
      FIELD(GameState, GameState::Pause, GameState::Main),
      FIELD(gameType, LevelType::Virus, LevelType::Level),
      FIELD(inGame, true, false),
      FIELD(isBatttleReady, true, false),
      FIELD(isCanPause, false, true),
      FIELD(isDie, true, false),
      FIELD(isPass, false, true),
      FIELD(isRevive, true, false),
      FIELD(curReviveCount, 2, 0),
      FIELD(goldLevelReviveCount, 1, 0),
      FIELD(isBossAttack, true, false),
      FIELD(IsHurt, true, false),
      FIELD(isShield, true, false),
      FIELD(isSuper, true, false),
      FIELD(isGoldLevelWin, true, false),
      FIELD(isMagnet, true, false),
      // Progress.
      FIELD(levelID, 4, 0),
      FIELD(maxLevel, 2, 0),
      FIELD(subLevelProgress, 2, 0),
      FIELD(levelProgress, 3, 0),
      FIELD(levelTotalProgress, 9, 0),
      FIELD(curlevelProgress, 0.5f, 0.0f),
      FIELD(endlessDistance, 12.0f, 0.0f),
      FIELD(endlessBossCount, 7, -1),
      FIELD(endlessSpeedOffset, 0.25f, 0.0f),
      FIELD(cubeMoveSpeed, 3.0f, 0.0f),
      FIELD(cubeHpSubRate, 0.5f, 0.0f),
      FIELD(levelDynamicRate, 7.0f, 0.0f),
      FIELD(endlessLevelDynamicRate, 8.0f, 0.0f),
      FIELD(levelFailCount, 3, 0),
      // Loot and counters of the running battle.
      FIELD(tempGold, 120.0, 0.0),
      FIELD(tempDiamond, 3.0f, 0.0f),
      FIELD(tempPlaneGift, (Ints{2}), Ints{}),
      FIELD(cubeKillCount, 5, 0),
      FIELD(goldGainCount, 4, 0),
      FIELD(diamondGainCount, 3, 0),
      FIELD(planeGainCount, 2, 0),
      // Battle modifiers.
      FIELD(doubleGold, 2.0, 1.0),
      FIELD(Addfirespeed, 0.5f, 0.0f),
      FIELD(Bullettimes, 2.0f, 1.0f),
      // Virus battle.
      FIELD(NeedHitCount, 4, 0),
      FIELD(HitCount, 3, 0),
      FIELD(ShowValue, 2, 0),
      FIELD(ShakeFlag, 1, 0),
      FIELD(WeakenVenomSpeedFactor, 0.5f, 1.0f),
      FIELD(EnhanceVenomSpeedFactor, 1.5f, 1.0f),
      FIELD(ExpandVenomScaleFactor, 2.0f, 1.0f),
      FIELD(EnhanceBulletDamageFactor, 3.0f, 1.0f),
      FIELD(IsPlayerCoinBullet, true, false),
      FIELD(IsPlayerBulletEnhanced, true, false),
      FIELD(IsBossShield, true, false),
      FIELD(BossIsDie, true, false),
      FIELD(IsLayerShake, true, false),
      FIELD(CoinInCurrentLevel, (Ints{1, 2}), Ints{}),
      FIELD(BallRedValue, 1.5f, 0.0f),
      FIELD(GetDropItemsInGame, "1,2", ""),
      FIELD(curDpsDve, 1.35f, 2.7f),
      FIELD(curDpsMax, 5.0f, 2.7f),
      // Play-time accounting, the app's and the server's time.
      FIELD(_tempTimeMainStart, 10.0, 0.0),
      FIELD(_tempTimeGameStart, 20.0, 0.0),
      FIELD(_tempTimeMain, 30.0, 0.0),
      FIELD(_tempTimeGame, 40.0, 0.0),
      FIELD(startTime, 1767225600.0, 0.0),
      FIELD(serverTime, 1767225601.0, 0.0),
      // The mirror of the saved values.
      FIELD(gold, 98765.25, 0.0),
      FIELD(diamond, 42.5f, 0.0f),
      FIELD(unlockID, 3, 0),
      FIELD(planeID, 2, 0),
      FIELD(isSound, true, false),
      FIELD(IsShake, true, false),
      FIELD(speedUpRate, 2.0f, 0.0f),
      FIELD(speedupTime, 123.5, 0.0),
      FIELD(planeGift, (Ints{1, 3}), Ints{}),
      FIELD(planeAirdropGift, Ints{2}, Ints{}),
      FIELD(goldLevelFreeCount, 1, 0),
      FIELD(goldLevelRefreshTime, 1767225600.5, 0.0),
      FIELD(isFirstGoldLevel, false, true),
      FIELD(NewPlayerGuideIndex, 2, -1),
      FIELD(luckDrawFreeCount, 1, 3),
      FIELD(luckDrawRefreshTime, 1767225700.25, 0.0),
      FIELD(sceneBoughtIDs, (Ints{4, 7}), Ints{}),
      FIELD(endlessLevelFreeCount, 2, 0),
      FIELD(endlessLevelVideoCount, 1, 0),
      FIELD(isFirstEndless, false, true),
      FIELD(endlessBestDistance, 321.5f, 0.0f),
      FIELD(gradeGP, true, false),
      FIELD(MergeAutoTime, 1800, 0),
      FIELD(IsAirPlaneFree, false, true),
      FIELD(IsSupplyBoxFree, true, false),
      FIELD(IsPlaneLveleUpFree, false, true),
      FIELD(venomLevelID, 5, 0),
      // Other idle-side state.
      FIELD(goldLevelAdsCount, 2, 0),
      FIELD(goldLevelCurTime, 5.0, 0.0),
      FIELD(luckDrawCurTime, 6.0, 0.0),
      FIELD(sceneBuffBattleGold, 1.2, 1.0),
      FIELD(sceneBuffBuyCost, 10.0, 0.0),
      FIELD(isAdsGift, true, false),
      FIELD(tempPlaneUpId, (Ints{4, 6}), Ints{}),
      FIELD(rewardTips, (std::vector<std::string>{"gold", "1K", "x"}), {}),
      FIELD(maxVenomLevel, 2, 0),
      FIELD(IsFirstExit, true, false),
      // Side weapons.
      FIELD(WeaponID, 3, 0),
      FIELD(PreWeaponID, 2, -1),
      FIELD(TempWeaponID, 1, -1),
      FIELD(MaxWeaponState, 1, 0),
      FIELD(CurMaxWeapon, 4, -1),
      FIELD(UsePartner, 1, -1),
      FIELD(IsGetNewWeapon, true, false),
      FIELD(OpenWeaponCount, 3, 0),
      FIELD(WeaponRangeLevels, (Ints{1, 2, 3, 4, 5}), Ints{}),
      FIELD(WeaponPowerLevels, (Ints{5, 4, 3, 2, 1}), Ints{}),
      FIELD(FirstUseMax, 1, 0),
      FIELD(FirstUseWingman, 2, 0),
      // Daily tasks.
      FIELD(TaskRefresh, 1, 0),
      FIELD(TaskTime, std::int64_t{9007199254740993}, std::int64_t{0}),
      FIELD(TenMinutesEaring, "2.5M", ""),
      FIELD(TaskFirePowerCost, "12", "0"),
      FIELD(FinishTaskTips, true, false),
      // The virus map.
      FIELD(CurMapKillCount, (Ints(11, 1)), Ints{}),
      FIELD(CurMapRewardId, (Ints(11, 2)), Ints{}),
      FIELD(MapArriveMax, (Ints(11, 1)), Ints{}),
      FIELD(KillType, (Ints(11, 3)), Ints{}),
      FIELD(CurMapRewardType, 1, 0),
  };
}

// Works in three passes over the same table: change everything, prove that it changed, then reset
// and compare.
TEST_F(GlobalState, AResetPutsEveryFieldBackToTheValueAFreshProcessStartsWith) {
  auto fields = EveryField();
  for (const Field& f : fields) f.change();
  // The result is dropped; the call matters for the TablesLoaded() check after the reset.
  G::mergeTargetJson();
  // Without this pass a row whose two values are equal would go through the later check and prove
  // nothing.
  for (const Field& f : fields) ASSERT_FALSE(f.initial()) << f.name << " was not changed";
  G::ResetForTests();
  // EXPECT rather than ASSERT, so one run names all the fields that the reset missed.
  for (const Field& f : fields) EXPECT_TRUE(f.initial()) << f.name << " after the reset";
  EXPECT_FALSE(G::TablesLoaded());
}

#undef FIELD

// The return value is the weapon opened at exactly that level, or -1 when none is. Level 3 gives
// weapon 1, while level 4 gives -1 although two weapons stay open.
TEST_F(GlobalState, WeaponUnlockReturnsTheWeaponOfThatLevelAndCountsTheOpenOnes) {
  struct Case {
    int level, weapon, open;
  };
  // The order matters: level 0 follows level 9, so the count has to fall from 5 to 0. That shows
  // it is worked out anew on each call and doesn't accumulate.
  for (Case c :
       {Case{1, 0, 1}, Case{3, 1, 2}, Case{4, -1, 2}, Case{9, 4, 5}, Case{0, -1, 0}, Case{20, -1, 5}}) {
    // Has to run before the next check, since OpenWeaponCount is set as a side effect of this
    // call.
    EXPECT_EQ(G::GetWeaponUnlock(c.level), c.weapon) << c.level;
    EXPECT_EQ(G::OpenWeaponCount, c.open) << c.level;
  }
}

// An index within the thresholds comes back as it is, so 1 stays 1. One beyond them is held at the
// last position, so 7 becomes 2.
TEST_F(GlobalState, MapRewardIndexStopsAtTheLastThreshold) {
  // The per-entry lists start out empty; this call has to come first, or the indexing below would
  // run past their end.
  G::GetMapAttribute();
  G::CurMapRewardId[0] = 1;
  G::CurMapRewardId[1] = 7;
  EXPECT_EQ(G::GetRewardId(0), 1);
  EXPECT_EQ(G::GetRewardId(1), 2);
  // The entries are numbered 0 to 10, so 11 is the first index outside and gives 0.
  EXPECT_EQ(G::GetRewardId(11), 0) << "no such map entry";
}

// With an empty threshold list, size minus one would be -1. The index has to be 0 instead, and
// even 100 kills make no reward due.
TEST_F(GlobalState, AnEntryWithoutThresholdsNeitherIndexesBeforeItsStartNorHasAReward) {
  std::vector<MapStruct> maps(11, MapStruct{1, {}, {}});
  // Replaces the map table with eleven rows whose lists are empty. It goes in before the calls
  // that work on the map entries.
  SetTable("Map", testdata::Rows(maps));
  G::GetMapAttribute();
  G::CurMapKillCount[0] = 100;
  EXPECT_EQ(G::GetRewardId(0), 0);
  EXPECT_FALSE(G::HasReward());
}

// Follows entry 3 through two thresholds of the test table, 10 and then 20 kills. Reaching the
// threshold exactly is enough: 9 kills give nothing, 10 give a reward.
TEST_F(GlobalState, ARewardIsDueWhenTheKillsReachTheNextThresholdOfAnOpenEntry) {
  G::GetMapAttribute();
  EXPECT_FALSE(G::HasReward());
  G::CurMapKillCount[3] = 9;
  EXPECT_FALSE(G::HasReward());
  G::CurMapKillCount[3] = 10;
  EXPECT_TRUE(G::HasReward());
  // A 1 in MapArriveMax takes the entry out of the running, although its 10 kills still meet the
  // threshold.
  G::MapArriveMax[3] = 1;
  EXPECT_FALSE(G::HasReward());
  G::MapArriveMax[3] = 0;
  // Moving on to reward index 1 raises the requirement to 20. The 10 kills already counted remain
  // but no longer suffice.
  G::CurMapRewardId[3] = 1;
  EXPECT_FALSE(G::HasReward());
  G::CurMapKillCount[3] = 20;
  EXPECT_TRUE(G::HasReward());
}

// The store key is the enumerator's own name, so renaming an enumerator would lose the flag that
// was saved under it.
TEST_F(GlobalState, TryOutFlagsAreSavedUnderTheirNames) {
  Store().SetInt("WeaponMax", 1);
  Store().SetInt("WingMan", 2);
  G::SetTryOut(TryOutType::None);
  EXPECT_TRUE(Store().HasKey("None"));
  // The default of 9 tells a stored 0 from a key that is absent.
  EXPECT_EQ(Store().GetInt("None", 9), 0);
  EXPECT_EQ(G::GetTryOut(TryOutType::WeaponMax), 1);
  EXPECT_EQ(G::GetTryOut(TryOutType::WingMan), 2);
}

// The first call finds no saved mark, raises the flag and stores 1. After the restart that stored
// 1 keeps the flag down.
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
  // Creates the level lists for the weapons; until then they are empty and there is no level to
  // raise.
  G::InitWeaponLevel();
  // Nine rises take the range from 0 to 9. At level 8 the next level is 9 and still allowed; at 9
  // it would be 10, which equals the level count, so GetCurRange() turns false.
  for (int level = 0; level < 9; ++level) {
    EXPECT_TRUE(G::GetCurRange()) << level;
    G::WeaponRangeLevelUp();
  }
  EXPECT_EQ(G::GetWeaponRangeLevel(2), 9);
  EXPECT_FALSE(G::GetCurRange());
  // Range and power are counted separately, so a weapon at its top range can still gain power. The
  // last check shows that weapon 1 was left alone.
  EXPECT_TRUE(G::GetCurPower());
  G::WeaponPowerLevelUp();
  EXPECT_EQ(G::GetWeaponPowerLevel(2), 1);
  EXPECT_EQ(G::GetWeaponRangeLevel(1), 0);
}

// A WeaponID of -1 stands for no weapon and must never be used as an index into the level lists.
TEST_F(GlobalState, NoWeaponChosenCanNeitherRiseNorBeBought) {
  G::WeaponID = -1;
  G::InitWeaponLevel();
  // Far more than an upgrade costs, so a refusal can only come from the missing weapon.
  G::diamond = 1e9f;
  EXPECT_FALSE(G::GetCurRange());
  EXPECT_FALSE(G::GetCurPower());
  EXPECT_FALSE(G::IsDiamondLvUp());
  G::WeaponRangeLevelUp();
  // All five levels still at 0 shows that the rise was ignored and didn't land on some other
  // weapon.
  EXPECT_EQ(G::WeaponRangeLevels, (std::vector<int>{0, 0, 0, 0, 0}));
}

// The price comes from the row of the level the weapon has now, and the comparison includes
// equality: 29 diamonds fail and exactly 30 pass.
TEST_F(GlobalState, ADiamondUpgradeNeedsThePriceOfTheCurrentRangeLevel) {
  G::WeaponID = 1;
  G::InitWeaponLevel();
  G::WeaponRangeLevels[1] = 2;  // row 2 costs "30"
  G::diamond = 29;
  EXPECT_FALSE(G::IsDiamondLvUp());
  G::diamond = 30;
  EXPECT_TRUE(G::IsDiamondLvUp());
}

// Weapon ids 0 to 4 each pick their own column of the row. An id outside that range gives "0" from
// the text getter and 0 from the numeric ones, with no error raised.
TEST_F(GlobalState, WeaponColumnsByWeaponId) {
  WeaponLevelStruct row = testdata::WeaponLevel(0);
  EXPECT_EQ(G::GetWeaponScaleTxt(0, row), "1.5");
  EXPECT_EQ(G::GetWeaponScaleTxt(1, row), "2.5");
  EXPECT_EQ(G::GetWeaponScaleTxt(4, row), "5.5");
  EXPECT_EQ(G::GetWeaponScaleTxt(5, row), "0");
  // Fixed at half its start value of 2.7 before the fire value is read, so the expected 500
  // doesn't hang on what the field held before.
  G::curDpsDve = 1.35f;
  EXPECT_FLOAT_EQ(G::GetWeaponFire(3, row), 500.0f);
  EXPECT_FLOAT_EQ(G::GetWeaponFire(-1, row), 0.0f);
  EXPECT_FLOAT_EQ(G::GetWeaponScaleCostTxt(2, row), 10.0f);
  EXPECT_FLOAT_EQ(G::GetWeaponFireCostTxt(4, row), 1e6f);
  EXPECT_FLOAT_EQ(G::GetWeaponFireCostTxt(5, row), 0.0f);
}

// The count is 2 to the power of divide minus 1, so 5 gives 16. Zero is a case of its own and
// gives 0, not a half.
TEST_F(GlobalState, KillsNeededForAVirusDoubleWithEachDivision) {
  for (auto [divide, hits] : {std::pair{1, 1}, {2, 2}, {3, 4}, {5, 16}, {0, 0}}) {
    G::NeedHitCount = 0;
    G::SetNeedHitCount(divide);
    EXPECT_EQ(G::NeedHitCount, hits) << divide;
    // Called with the same divide, this takes the count just set back to 0.
    G::SetCleanVenomNeedHitCount(divide);
    EXPECT_EQ(G::NeedHitCount, 0);
  }
  // venomLevelID is still 0 here, so the actual level counts from one.
  EXPECT_EQ(G::actualVenomLevelID(), 1);
}

TEST_F(GlobalState, DailyTaskValuesRoundTrip) {
  EXPECT_EQ(G::GetTaskTime(), 0);
  EXPECT_EQ(G::GetTodayEaring(), "1K");
  // Nothing is saved yet, so the getter falls back to the field itself.
  G::TaskRefresh = 4;
  EXPECT_EQ(G::GetTaskRefresh(), 4) << "defaults to the current value";
  // This is 2 to the 53rd plus 1, the first whole number a double can't hold. Stored by way of a
  // double it would come back ending in 992.
  G::SetTaskTime(9007199254740993LL);
  G::SetTaskRefresh(1);
  G::SetTodayEaring("2.5M");
  // Makes the reads below come from the store and not from fields left in memory.
  Restart();
  EXPECT_EQ(G::GetTaskTime(), 9007199254740993LL);
  EXPECT_EQ(G::GetTaskRefresh(), 1);
  EXPECT_EQ(G::GetTodayEaring(), "2.5M");
}

// Both names are overloaded: without an argument they read, with one they write. An unwritten
// BG_ID reads as 6, not 0.
TEST_F(GlobalState, StoredPropertiesReadTheirDefaults) {
  EXPECT_EQ(G::VenomModle(), 0);
  EXPECT_EQ(G::BG_ID(), 6);
  G::VenomModle(1);
  G::BG_ID(8);
  EXPECT_EQ(G::VenomModle(), 1);
  EXPECT_EQ(G::BG_ID(), 8);
}

}  // namespace
