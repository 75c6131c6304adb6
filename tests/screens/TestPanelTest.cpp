// The developer panel's apply on plain values.
#include <gtest/gtest.h>

#include "screens/idle/TestViewApply.h"

namespace {

using cheat::Fields;
using cheat::State;

// The panel's first texts at virus level 2 (venomLevelID 1).
Fields Initial() {
  // The texts are given by position and so depend on the order in which Fields declares them. The
  // two lists start empty and get one zero for each of the five weapons below.
  Fields f{"2", "0", "0", "2", "0", "0", "30", "30", {}, {}};
  f.weaponRate.assign(5, "0");
  f.weaponFire.assign(5, "0");
  return f;
}

// The values differ from what the initial texts produce, such as level 7 against 1 and side weapon
// -1 against 0, so a write that did not happen shows up in the comparison.
State Start() {
  State s;
  s.levelID = 7;
  s.maxLevel = 3;
  s.venomLevelID = 1;
  s.WeaponID = -1;
  s.unlockID = 9;
  s.gold = 100;
  s.diamond = 5;
  s.WeaponRangeLevels = {2, 2, 2, 2, 2};
  s.WeaponPowerLevels = {3, 3, 3, 3, 3};
  s.pickupTestNum = 0;
  s.weaponTryTest = 0;
  s.partnerTest = 0;
  return s;
}

// Compares member by member and exactly. A member added to State has to be added here too, or a
// change to it would go unnoticed.
bool Same(const State& a, const State& b) {
  return a.levelID == b.levelID && a.maxLevel == b.maxLevel && a.venomLevelID == b.venomLevelID &&
         a.WeaponID == b.WeaponID && a.unlockID == b.unlockID && a.gold == b.gold && a.diamond == b.diamond &&
         a.WeaponRangeLevels == b.WeaponRangeLevels && a.WeaponPowerLevels == b.WeaponPowerLevels &&
         a.pickupTestNum == b.pickupTestNum && a.weaponTryTest == b.weaponTryTest &&
         a.partnerTest == b.partnerTest;
}

// The number of cube levels handed to Apply, which caps levelID.
constexpr int kRows = 10;

TEST(TestPanelApply, ClampsAndEdges) {
  struct Case {
    const char* what;
    void (*edit)(Fields&);
    void (*expect)(State&);  // turns Start() into the expected state
  };
  const Case cases[] = {
      {"initial texts change the cube level, the side weapon and the try-out weights", [](Fields&) {},
       [](State& s) {
         // The text 2 counts from 1 and the stored level from 0, hence 1.
         s.levelID = 1;
         s.WeaponID = 0;
         s.weaponTryTest = 30;
         s.partnerTest = 30;
       }},
      {"a cube level past the table puts the excess into maxLevel", [](Fields& f) { f.level = "15"; },
       [](State& s) {
         // 15 is level 14 counted from 0. The level stops at 10, and the 4 left over replace the
         // old maxLevel of 3.
         s.levelID = kRows;
         s.maxLevel = 4;
         s.WeaponID = 0;
         s.weaponTryTest = s.partnerTest = 30;
       }},
      {"cube and virus levels below 1 become 1; virus level 1 keeps the side weapon",
       [](Fields& f) {
         f.level = "-3";
         f.venom = "0";
       },
       [](State& s) {
         // -3 is raised to 1, which is stored as 0. WeaponID is not set here because it keeps its
         // -1 at virus level 1.
         s.levelID = 0;
         s.venomLevelID = 0;
         s.weaponTryTest = s.partnerTest = 30;
       }},
      {"gold and diamonds are changes, never taking a balance below 0",
       [](Fields& f) {
         f.gold = "-500";
         f.diamond = "2.5";
       },
       [](State& s) {
         s.levelID = 1;
         s.WeaponID = 0;
         // 100 - 500 would be negative and stops at 0, while 5 + 2.5 gives 7.5 diamonds.
         s.gold = 0;
         s.diamond = 7.5f;
         s.weaponTryTest = s.partnerTest = 30;
       }},
      {"plane capped at 50, pickups at 5, try-out weights at 100",
       [](Fields& f) {
         f.unlockPlaneId = "80";
         f.item = "9";
         f.weaponTry = "150";
         f.partnerTry = "100";
       },
       [](State& s) {
         s.levelID = 1;
         s.WeaponID = 0;
         s.unlockID = 50;
         s.pickupTestNum = 5;
         // 150 is cut to 100. The partner's 100 lies on the limit and passes unchanged.
         s.weaponTryTest = 100;
         s.partnerTest = 100;
       }},
      {"zero or negative plane, pickups and weights leave them alone",
       [](Fields& f) {
         f.unlockPlaneId = "-4";
         f.item = "-1";
         f.weaponTry = "0";
         f.partnerTry = "-30";
       },
       [](State& s) {
         // Plane 9, no pickups and both weights at 0 remain from Start(), so just the level and
         // the side weapon differ.
         s.levelID = 1;
         s.WeaponID = 0;
       }},
      {"weapon levels: 0 keeps, negative is 1, caps 31 and 998, closed weapons ignored",
       [](Fields& f) {
         f.venom = "20";  // weapons 0 and 1 open
         f.weaponRate = {"40", "-3", "7", "7", "7"};
         f.weaponFire = {"0", "1000", "5", "5", "5"};
       },
       [](State& s) {
         s.levelID = 1;
         s.venomLevelID = 19;
         s.WeaponID = 0;
         // Weapon 0 goes from 40 to 31 and weapon 1 from -3 to 1. The 7s belong to closed weapons
         // and are ignored. Below, the 0 keeps power 3 and 1000 is cut to 998.
         s.WeaponRangeLevels = {31, 1, 2, 2, 2};
         s.WeaponPowerLevels = {3, 998, 3, 3, 3};
         s.weaponTryTest = s.partnerTest = 30;
       }},
      {"at virus level 80 every weapon is open",
       [](Fields& f) {
         f.venom = "80";
         f.weaponRate.assign(5, "31");
         f.weaponFire.assign(5, "998");
       },
       [](State& s) {
         s.levelID = 1;
         s.venomLevelID = 79;
         s.WeaponID = 0;
         s.WeaponRangeLevels.assign(5, 31);
         s.WeaponPowerLevels.assign(5, 998);
         s.weaponTryTest = s.partnerTest = 30;
       }},
      {"weapon fields past the weapon count are not read",
       [](Fields& f) {
         // Neither added text is a number, so reading a sixth entry would make Apply return a
         // field name instead of the empty string.
         f.weaponRate.push_back("not read");
         f.weaponFire.push_back("");
       },
       [](State& s) {
         s.levelID = 1;
         s.WeaponID = 0;
         s.weaponTryTest = s.partnerTest = 30;
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fields f = Initial();
    k.edit(f);
    // Two separate copies of the start: Apply changes one, the row's expectation edits the other,
    // and so a row lists just the members that should differ.
    State s = Start();
    State want = Start();
    k.expect(want);
    // An empty result means that every field was read and the state was written.
    EXPECT_EQ(cheat::Apply(f, kRows, s), "");
    EXPECT_TRUE(Same(s, want));
  }
}

TEST(TestPanelApply, ANonNumberAppliesNothingAndIsNamed) {
  struct Case {
    void (*edit)(Fields&);
    const char* field;
  };
  // The texts cover different ways to fail: letters, an empty text, a lone space, an infinite
  // value, trailing characters after a number, a fraction where a whole number is needed, and
  // 99999999999, which does not fit a 32-bit int. For the weapon lists the name includes the
  // index.
  const Case cases[] = {
      {[](Fields& f) { f.gold = "abc"; }, "inputFieldGold"},
      {[](Fields& f) { f.level = ""; }, "inputFieldLevel"},
      {[](Fields& f) { f.diamond = "inf"; }, "inputFieldDiamond"},
      {[](Fields& f) { f.venom = "3x"; }, "inputFieldVenom"},
      {[](Fields& f) { f.item = "1.5"; }, "inputFieldItem"},
      {[](Fields& f) { f.weaponFire[2] = "x"; }, "inputFieldWeaponFire[2]"},
      {[](Fields& f) { f.weaponRate[4] = " "; }, "inputFieldWeaponRate[4]"},
      {[](Fields& f) { f.unlockPlaneId = "99999999999"; }, "inputFieldUnlockPlaneId"},
      {[](Fields& f) { f.partnerTry = "thirty"; }, "inputFieldPartnerTry"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.field);
    Fields f = Initial();
    // Without the bad field this 5 would set levelID to 4, so an unchanged 7 proves that nothing
    // is written before all fields have been read.
    f.level = "5";  // a valid earlier field is not applied either
    k.edit(f);
    State s = Start();
    EXPECT_EQ(cheat::Apply(f, kRows, s), k.field);
    EXPECT_TRUE(Same(s, Start()));
  }
}

}  // namespace
