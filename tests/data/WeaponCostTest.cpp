// The weapon upgrade counters, their store keys, the power price and the free-upgrade cadence.
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/WeaponCostManager.h"

using testdata::DataTest;
using G = GameGlobalData;

namespace {

// Checks the weapon upgrade arithmetic through static price functions, then the counters through
// the shared manager instance. Tests that need stored counts write them with Seed first and call
// Init afterwards, since Init is what brings the store into the counters. Track 0 is the rate
// counter and track 1 the fire counter, whose count sets the power price.
class WeaponCosts : public DataTest {
 protected:
  WeaponCostManager& C() { return WeaponCostManager::Instance(); }
  void Seed(const std::string& key, int value) { GamePrefsHelper::Instance().prefs.SetInt(key, value); }
};

TEST_F(WeaponCosts, ThePowerPriceGrowsByFallingFactorsAndStepsByHundredsPastAHundred) {
  // Base prices double from 500 for weapon 0 to 8000 for weapon 4. The first growth factors are
  // 1.6, 1.598 and 1.595: 500, 800, 1278.4, 2039.048. A negative count is priced like zero.
  struct Case {
    int weapon, count;
    float price;
  } cases[] = {{0, 0, 500},
               {0, 1, 800},
               {0, 2, 1278.4f},
               {0, 3, 2039.048f},
               {3, 0, 4000},
               {3, 1, 6400},
               {1, 0, 1000},
               {2, 0, 2000},
               {4, 0, 8000},
               {0, 100, 52923864.0f},
               {0, 150, 52923864.0f},
               {0, 200, 52923864.0f},
               {0, 201, 143149104.0f},
               {0, -3, 500}};
  for (const Case& c : cases) {
    // The tolerance is relative because prices span five orders of magnitude: 0.0005 at 500, but
    // about 53 at 52923864, where neighbouring floats are already 4 apart.
    EXPECT_NEAR(WeaponCostManager::FireCostFor(WeaponCostManager::BasePrice(c.weapon), c.count), c.price,
                c.price * 1e-6f)
        << "weapon " << c.weapon << " count " << c.count;
  }
  // Past 100 a step starts one purchase after the round hundred: 200 still gives 100, 201 gives
  // 200. The result stops at 500.
  struct Steps {
    int count, steps;
  } steps[] = {{-1, 0},    {0, 0},     {100, 100}, {101, 100}, {200, 100},
               {201, 200}, {450, 400}, {500, 400}, {501, 500}, {9000, 500}};
  for (const Steps& s : steps) EXPECT_EQ(WeaponCostManager::GetDynamicTime(s.count), s.steps) << s.count;
  // A weapon past the table falls back to the price of weapon 0.
  EXPECT_FLOAT_EQ(WeaponCostManager::BasePrice(5), 500);
}

TEST_F(WeaponCosts, CountersLoadFromTheStoreGrowAndSave) {
  Seed("weapon_0_fire", 2);
  Seed("weapon_3_fire", 1);
  Seed("weapon_1_rate", 15);
  Seed("weapon_2_rate", -4);  // nonsense reads as none bought
  C().Init();
  EXPECT_EQ(C().GetWeaponCostTimes("0", 1), 2);
  EXPECT_EQ(C().GetWeaponCostTimes("2", 0), 0);
  EXPECT_NEAR(C().GetFireCost(0), 1278.4f, 1e-3f);
  EXPECT_FLOAT_EQ(C().GetFireCost(3), 6400);
  EXPECT_FLOAT_EQ(C().GetFireCost(7), 500);
  C().AddCostTimes("0", 1);
  C().AddCostTimes("9", 1);  // not in the table: ignored, not created
  EXPECT_EQ(C().GetWeaponCostTimes("9", 1), 0);
  C().Save();
  // The default of -1 tells a missing key from a saved zero, so the next two checks show that the
  // bad -4 was overwritten and weapon 9 never written.
  EXPECT_EQ(GamePrefsHelper::Instance().prefs.GetInt("weapon_0_fire", -1), 3);
  EXPECT_EQ(GamePrefsHelper::Instance().prefs.GetInt("weapon_2_rate", -1), 0);
  EXPECT_EQ(GamePrefsHelper::Instance().prefs.GetInt("weapon_9_fire", -1), -1);
}

TEST_F(WeaponCosts, AFreeUpgradeIsDueAtEveryFifteenthRangeAndTwentiethPowerUpgrade) {
  // Zero divides evenly by both cadences, yet nothing is due before the first upgrade.
  struct Case {
    int index, count;
    bool due;
  } cases[] = {{0, 0, false},  {1, 0, false}, {0, 15, true},  {1, 20, true},
               {1, 15, false}, {0, 30, true}, {0, 20, false}, {1, 40, true}};
  for (const Case& c : cases) {
    Seed(WeaponCostManager::GetCostKey("1", c.index), c.count);
    C().Init();
    EXPECT_EQ(C().CheckVedio("1", c.index), c.due) << "track " << c.index << " count " << c.count;
  }
}

TEST_F(WeaponCosts, GoldLightsThePowerButtonFromThePrice) {
  G::WeaponID = 0;
  G::InitWeaponLevel();
  C().Init();
  G::gold = 499;
  EXPECT_FALSE(G::IsGoldLvUp());
  G::gold = 500;
  EXPECT_TRUE(G::IsGoldLvUp());
  // Gold still covers the price here, so only the negative weapon index can turn the result false.
  G::WeaponID = -1;
  EXPECT_FALSE(G::IsGoldLvUp());
}

TEST_F(WeaponCosts, EveryLevelUpReportsToTheDailyTasks) {
  int reported = 0;
  G::SetUpgradeTaskHook([&] { ++reported; });
  G::WeaponID = 0;
  G::InitWeaponLevel();
  G::WeaponRangeLevelUp();
  G::WeaponPowerLevelUp();
  // The hook holds a reference to a local, so it must be cleared before the test returns.
  G::SetUpgradeTaskHook(nullptr);
  EXPECT_EQ(reported, 2);
}

}  // namespace
