// The try-out decision before a virus battle and the pick of the weapon offered, on the data
// tests' tables (five weapons of 10 range and 10 power levels).
#include <gtest/gtest.h>

#include "battle/common/TryOutProp.h"
#include "data/DataFixture.h"

namespace {

using G = GameGlobalData;

class TryOut : public testdata::DataTest {
 protected:
  TryOutProp& T() { return TryOutProp::Instance(); }
  // Weapon `id` at its top on both tracks (saved levels stop one below the level count).
  void Max(int id) {
    auto& prefs = GamePrefsHelper::Instance().prefs;
    prefs.SetInt("WeaponRangeLevel" + std::to_string(id), TopLevel());
    prefs.SetInt("WeaponPowerLevel" + std::to_string(id), TopLevel());
  }
  // Saved levels count from 0, so with ten levels the top is 9. The count is capped at 10 even if
  // the table has more rows.
  static int TopLevel() { return std::min(10, static_cast<int>(G::WeaponLevelConfig().size())) - 1; }
  // Tests speak of levels from 1 while the stored id starts at 0: Level(5) stores 4.
  void Level(int number) { G::venomLevelID = number - 1; }
};

// The draw is passed in, so every case is exact. After a win low draws give the weapon, middle
// ones the wingman and high ones nothing; after a failure the draw splits between weapon and
// wingman near one half. Every fifth level ignores that and offers the wingman only after two
// failures, the last result being one.
TEST_F(TryOut, OffersFollowTheLevelTheLastResultAndTheDraw) {
  struct Case {
    const char* what;
    int level;
    bool passed;
    int fails;
    float r;
    TryOutType want;
  } cases[] = {
      {"first levels: nothing", 3, true, 0, 0.0f, TryOutType::None},
      {"first levels: nothing", 3, false, 0, 0.3f, TryOutType::None},
      {"after a win", 4, true, 0, 0.1f, TryOutType::WeaponMax},
      {"after a win", 4, true, 0, 0.3f, TryOutType::WingMan},
      {"after a win", 4, true, 0, 0.5f, TryOutType::None},
      {"after a failure", 4, false, 1, 0.49f, TryOutType::WeaponMax},
      {"after a failure", 4, false, 1, 0.51f, TryOutType::WingMan},
      {"fifth level, no failure", 5, true, 0, 0.0f, TryOutType::None},
      {"fifth level, one failure", 5, false, 1, 0.0f, TryOutType::None},
      {"fifth level, two failures", 5, false, 2, 0.9f, TryOutType::WingMan},
      {"fifth level, two failures after a win", 5, true, 2, 0.5f, TryOutType::None},
  };
  for (const Case& c : cases) {
    Level(c.level);
    G::isPass = c.passed;
    G::levelFailCount = c.fails;
    EXPECT_EQ(T().Decide(c.r), c.want) << c.what << " r " << c.r;
  }
}

// Both flags are used up by the offer they force. Each Decide here has inputs that would give
// nothing by themselves, so an offer can come only from the flag, and the last call returns None
// again.
TEST_F(TryOut, ForcedRepeatsComeOnceAndTheWeaponOneSkipsFifthLevels) {
  G::isPass = true;
  G::levelFailCount = 1;
  Level(5);
  T().MustWingman = true;
  EXPECT_EQ(T().Decide(0.9f), TryOutType::WingMan);
  EXPECT_FALSE(T().MustWingman);
  T().MustMax = true;
  Level(10);
  G::levelFailCount = 0;
  EXPECT_EQ(T().Decide(0.9f), TryOutType::None);
  EXPECT_TRUE(T().MustMax) << "a fifth level neither reads nor clears it";
  Level(11);
  EXPECT_EQ(T().Decide(0.9f), TryOutType::WeaponMax);
  EXPECT_FALSE(T().MustMax);
  EXPECT_EQ(T().Decide(0.9f), TryOutType::None);
}

// Weapons 4, 1 and 0 share a draw from 0 to 25 in that order, with widths 10, 10 and 5: below 10
// is weapon 4, below 20 weapon 1, the rest weapon 0. A draw of exactly 25 lies past the last range
// and still gives the last weapon.
TEST_F(TryOut, AWeaponIsPickedByWeightAmongThoseThatCanStillRise) {
  Max(2);  // the laser
  Max(3);  // the rocket
  struct Case {
    float x;
    int row;
  } cases[] = {{0, 4}, {9.99f, 4}, {10, 1}, {19.99f, 1}, {20, 0}, {24.99f, 0}, {25, 0}};
  for (const Case& c : cases) EXPECT_EQ(T().MaxPropWith(c.x), c.row) << "x " << c.x;
  EXPECT_EQ(G::TempWeaponID, 0);
  EXPECT_EQ(T().NoMaxWeapon, (std::vector<int>{4, 1, 0}));
}

TEST_F(TryOut, WithEveryWeaponAtItsTopNoWeaponIsOffered) {
  for (int id = 0; id < 5; ++id) Max(id);
  EXPECT_EQ(T().MaxPropWith(0), -1);
  Level(4);
  G::isPass = false;
  // After a failure these draws would all give the weapon, so the empty candidate list is what
  // rules it out.
  for (float r : {0.0f, 0.2f, 0.49f}) EXPECT_NE(T().Decide(r), TryOutType::WeaponMax) << r;
  T().MustMax = true;  // a forced repeat with nothing left to offer
  EXPECT_NE(T().Decide(0.9f), TryOutType::WeaponMax);
}

TEST_F(TryOut, OneStepBelowTheLevelCountIsTheTop) {
  auto& prefs = GamePrefsHelper::Instance().prefs;
  for (int id = 0; id < 5; ++id) Max(id);
  // Power is now 8 while range stays at the top of 9. One track that can still rise is enough to
  // make a weapon a candidate, and as the sole one it is picked.
  prefs.SetInt("WeaponPowerLevel1", TopLevel() - 1);  // the fire ball can still rise once
  EXPECT_EQ(T().MaxPropWith(0), 1);
  EXPECT_TRUE(TryOutProp::IsCandidate(1));
  EXPECT_FALSE(TryOutProp::IsCandidate(0));
}

}  // namespace
