/*
 * Pins down how saved values are laid out in the preference store and what an empty store reads
 * as. Tests often write through one layer and read through another, GamePrefs or its helper on one
 * side and the raw store on the other, so key names and formats are checked and not just the round
 * trip. A change to either would make progress that players have already saved unreadable. The
 * number texts are tested on their own, without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/base/InvariantText.h"
#include "data/DataFixture.h"
#include "engine/store/PreferenceStore.h"
#include "engine/text/NumberText.h"

using testdata::DataTest;

namespace {

// Hands out the prefs object inside the helper's singleton, so writes made here and through
// Helper() meet in the same place.
GamePrefs& Prefs() {
  return GamePrefsHelper::Instance().prefs;
}
GamePrefsHelper& Helper() {
  return GamePrefsHelper::Instance();
}

class Encodings : public DataTest {};

TEST_F(Encodings, BooleansAreIntsTrueOnlyForOne) {
  Prefs().SetBool("b", true);
  // The default of -1 can't be mistaken for either stored form, so a missing key would show.
  EXPECT_EQ(Store().GetInt("b", -1), 1);
  Prefs().SetBool("b", false);
  EXPECT_EQ(Store().GetInt("b", -1), 0);
  // The default passed below is true, so a false for 2 or -1 must come from the stored number and
  // not from the fallback.
  for (auto [stored, expect] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    Store().SetInt("b", stored);
    EXPECT_EQ(Prefs().GetBool("b", true), expect) << stored;
  }
  EXPECT_TRUE(Prefs().GetBool("absent", true));
  EXPECT_FALSE(Prefs().GetBool("absent", false));
}

// A list "L" of five becomes the keys L0 to L4 plus LCount = 5. A missing count reads as an empty
// list.
TEST_F(Encodings, IntListsAreKeyAndIndexPlusACount) {
  Prefs().SetListInt("L", {5, 6, 7, 8, 9});
  EXPECT_EQ(Store().GetInt("L0", 0), 5);
  EXPECT_EQ(Store().GetInt("L4", 0), 9);
  EXPECT_EQ(Store().GetInt("LCount", 0), 5);
  // The shorter list overwrites L0 to L2 and sets the count to 3. The count alone decides how far
  // a read goes, so the old L3 and L4 do no harm.
  Prefs().SetListInt("L", {1, 2, 3});
  EXPECT_EQ(Prefs().GetListInt("L", 0), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Store().GetInt("L4", 0), 9) << "elements past the new count stay, unread";
  EXPECT_TRUE(Prefs().GetListInt("absent", 0).empty());
}

// A damaged count must not drive a huge loop or allocation. Negative counts and those above
// kMaxListCount give an empty list; the middle case is the first one over the limit.
TEST_F(Encodings, AnImpossibleListCountReadsAsAnEmptyList) {
  for (int count : {-3, GamePrefs::kMaxListCount + 1, std::numeric_limits<int>::max()}) {
    Store().SetInt("LCount", count);
    EXPECT_TRUE(Prefs().GetListInt("L", 0).empty()) << count;
  }
}

// An infinity in the store would spread through later arithmetic, so the caller's default replaces
// it, while a finite value passes unchanged.
TEST_F(Encodings, AFloatThatIsNotFiniteReadsAsTheDefault) {
  Store().SetFloat("f", std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(Prefs().GetFloat("f", 2.5f), 2.5f);
  Store().SetFloat("f", 1.25f);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("f", 2.5f), 1.25f);
}

TEST(InvariantText, SavedNumberTexts) {
  // Compared for exact equality: 0.1 + 0.2 is not the double nearest to 0.3, so a text with too
  // few digits would fail here.
  for (double v : {0.1 + 0.2, 1234567.891011, 1.0 / 3.0, 1e300, 98765.4321, 1e-7, -2.5})
    EXPECT_EQ(*engine::ParseDouble(RoundTripText(v)), v) << RoundTripText(v);
  // The exponent is written with a capital E, a sign and at least two digits, hence 1E-07. A
  // timestamp in seconds stays in plain notation.
  EXPECT_EQ(RoundTripText(1e300), "1E+300");
  EXPECT_EQ(RoundTripText(1e-7), "1E-07");
  EXPECT_EQ(RoundTripText(1767225600.5), "1767225600.5");
  EXPECT_EQ(ParseInt64("9007199254740993"), 9007199254740993LL);
  // The whole text must be an integer. Fractions, exponents, a leading blank and the empty text
  // give no value instead of a partly read one.
  for (const char* bad : {"", "12.5", "1e3", " 1", "x"}) EXPECT_FALSE(ParseInt64(bad)) << bad;
  for (const char* unit : {"1K", "2.5M", "250", "3S"}) EXPECT_TRUE(IsUnitNumberText(unit)) << unit;
  // At most one capital unit letter may follow the number, and the decimal mark is a point, so
  // "1,5K" is refused.
  for (const char* notUnit : {"", "K", "1k", "1KK", "1,5K", "x"})
    EXPECT_FALSE(IsUnitNumberText(notUnit)) << notUnit;
}

class SavedKeys : public DataTest {};

// These defaults differ from the start values of the static fields: gold is 1000 here and 0 there,
// and sound is on here and off there.
TEST_F(SavedKeys, AFreshStoreReadsTheFirstRunDefaults) {
  auto& h = Helper();
  EXPECT_DOUBLE_EQ(h.GetGold(), 1000);
  EXPECT_FLOAT_EQ(h.GetDiamond(), 0);
  EXPECT_EQ(h.GetUnlockID(), 1);
  EXPECT_EQ(h.GetCurPlaneID(), 1);
  EXPECT_TRUE(h.GetSound());
  EXPECT_TRUE(h.GetShake());
  EXPECT_FLOAT_EQ(h.GetSpeedUpRate(), 1);
  EXPECT_DOUBLE_EQ(h.GetSpeedUpTime(), 0);
  EXPECT_EQ(h.GetLevelID(), 0);
  EXPECT_FLOAT_EQ(h.GetLevelDynamicRate(), 0);
  EXPECT_TRUE(h.GetPlaneGift().empty());
  EXPECT_TRUE(h.GetPlaneAirdropGift().empty());
  EXPECT_EQ(h.GetGoldLevelFreeCount(), 2);
  EXPECT_DOUBLE_EQ(h.GetGoldLevelRefreshTime(), 0);
  EXPECT_TRUE(h.GetFirstGoldLevel());
  EXPECT_EQ(h.GetPlayerNewGuideIndex(), 0);
  EXPECT_EQ(h.GetMaxLevel(), 0);
  EXPECT_EQ(h.GetLuckDrawFreeCount(), 3);
  EXPECT_DOUBLE_EQ(h.GetLuckDrawRefreshTime(), 0);
  EXPECT_TRUE(h.GetBoughtSceneIDs().empty());
  EXPECT_EQ(h.GetEndlessFreeCount(), 0);
  EXPECT_EQ(h.GetEndlessVideoCount(), 0);
  EXPECT_TRUE(h.GetFirstEndless());
  EXPECT_FLOAT_EQ(h.GetEndlessBestDistance(), 0);
  EXPECT_EQ(h.GetLevelFialCount(), 0);
  EXPECT_FALSE(h.GetGradeGP());
  EXPECT_EQ(h.GetMergeAutoTime(), 0);
  EXPECT_TRUE(h.GetAirPlaneFree());
  EXPECT_FALSE(h.GetSupplyBoxFree());
  EXPECT_TRUE(h.GetPlaneLevelUpFree());
  EXPECT_EQ(h.GetVenomLevelID(), 0);
}

// The setter keeps the larger of the old and new values, so 2 after 3 changes nothing.
TEST_F(SavedKeys, TheHighestPlaneNeverGoesDown) {
  Helper().SetUnlockID(3);
  Helper().SetUnlockID(2);
  EXPECT_EQ(Helper().GetUnlockID(), 3);
}

// The setter leaves no key behind, so the getter still returns 0 after 4.5 was set.
TEST_F(SavedKeys, TheLevelRateIsNeverStored) {
  Helper().SetLevelDynamicRate(4.5f);
  EXPECT_FALSE(Store().HasKey("GameLevelDynamicRate"));
  EXPECT_FLOAT_EQ(Helper().GetLevelDynamicRate(), 0);
}

TEST_F(SavedKeys, DoublesAreInvariantTextsAndTimesReadBackUnchanged) {
  Helper().SetGold(1234.5);
  EXPECT_EQ(Store().GetString("GameGold", ""), "1234.5");
  // Doubles of this size lie about 0.00000024 apart, so the literal is rounded to the nearest one.
  // That rounded value is what must survive saving, and EXPECT_EQ allows no tolerance.
  double t = 1767225600.123456789;
  Helper().SetSpeedUpTime(0.1 + 0.2);
  Helper().SetGoldLevelRefreshTime(t);
  Helper().SetLuckDrawRefreshTime(t + 0.5);
  EXPECT_EQ(Helper().GetSpeedUpTime(), 0.1 + 0.2);
  EXPECT_EQ(Helper().GetGoldLevelRefreshTime(), t);
  EXPECT_EQ(Helper().GetLuckDrawRefreshTime(), t + 0.5);
  // A decimal comma would mean that the text depends on the system's locale.
  EXPECT_EQ(Store().GetString("SpeedUpTime", "").find(','), std::string::npos);
}

}  // namespace
