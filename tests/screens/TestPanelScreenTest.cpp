// The developer cheat panel on screen: its first field texts, the switching between its panels
// and the apply from the level panel's fields.
#include "PopupFixture.h"
#include "battle/common/ItemDropManager.h"
#include "battle/common/TryOutProp.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "screens/idle/TestView.h"

namespace {

using G = GameGlobalData;

// Opens the panel at virus level 5 with all weapons at known levels, so each test starts from the
// same field texts.
class TestPanel : public idletest::PopupFixture {
 protected:
  TestPanel() {
    // The globals are set before ShowView because the panel fills its fields from them:
    // venomLevelID counts from 0, so 4 is shown as 5.
    G::venomLevelID = 4;
    G::WeaponRangeLevels = {2, 2, 2, 2, 2};
    G::WeaponPowerLevels = {3, 3, 3, 3, 3};
    ItemDropManager::TestNum = 0;
    TryOutProp::Instance().WeaponTryTest = 0;
    TryOutProp::Instance().PartnerTest = 0;
    Register<TestView>();
    UIViewManager::Instance().ShowView<TestView>();
  }
  // These test values outlive the fixture, so they go back to 0 here and cannot leak into later
  // tests.
  ~TestPanel() override {
    ItemDropManager::TestNum = 0;
    TryOutProp::Instance().WeaponTryTest = 0;
    TryOutProp::Instance().PartnerTest = 0;
  }
  TestViewComponent& c() { return *Registered<TestView>()->component; }
  static void Click(engine::Button* b) {
    ASSERT_NE(b, nullptr);
    b->onClick.Invoke();
  }
  // Which of the main and the level panel are shown.
  std::pair<bool, bool> Shown() { return {c().objMain->activeSelf(), c().objLevel->activeSelf()}; }
};

TEST_F(TestPanel, FirstTextsAreTheVirusLevelZerosAndThirty) {
  TestViewComponent& w = c();
  // The level field also starts with the virus level, not with a level of its own. The apply test
  // below depends on this.
  EXPECT_EQ(w.inputFieldLevel->text(), "5");
  EXPECT_EQ(w.inputFieldLevel->textComponent()->text(), "5") << "the field shows its text";
  EXPECT_EQ(w.inputFieldVenom->text(), "5");
  for (engine::InputField* f :
       {w.inputFieldGold, w.inputFieldDiamond, w.inputFieldUnlockPlaneId, w.inputFieldItem})
    EXPECT_EQ(f->text(), "0");
  // An ASSERT, since the loops below would pass without checking a single field if the lists were
  // empty.
  ASSERT_EQ(w.inputFieldWeaponRate.size(), 5u);
  ASSERT_EQ(w.inputFieldWeaponFire.size(), 5u);
  for (engine::InputField* f : w.inputFieldWeaponRate) EXPECT_EQ(f->text(), "0");
  for (engine::InputField* f : w.inputFieldWeaponFire) EXPECT_EQ(f->text(), "0");
  EXPECT_EQ(w.inputFieldWeaponTry->text(), "30");
  EXPECT_EQ(w.inputFieldPartnerTry->text(), "30");
}

TEST_F(TestPanel, ButtonsSwitchThePanelsAndMainReturnsToTheBoard) {
  using P = std::pair<bool, bool>;
  idletest::Recorder& rec = Watch({"GAME_MAIN"});
  EXPECT_EQ(Shown(), P(false, false)) << "only the entry button at first";
  Click(c().btnEnter);
  EXPECT_EQ(Shown(), P(true, false));
  Click(c().btnMainClose);
  EXPECT_EQ(Shown(), P(false, false));
  Click(c().btnEnter);
  Click(c().btnLevel);
  EXPECT_EQ(Shown(), P(false, true));
  // Closing the level panel goes one step back to the main panel, whereas closing the main panel
  // leaves just the entry button.
  Click(c().btnLevelClose);
  EXPECT_EQ(Shown(), P(true, false));
  // Opening and closing panels must not send the notice. It belongs to the button clicked next.
  EXPECT_EQ(rec.Count("GAME_MAIN"), 0);
  Click(c().btnMainEnter);
  EXPECT_EQ(Shown(), P(false, false));
  EXPECT_EQ(rec.Count("GAME_MAIN"), 1);
}

TEST_F(TestPanel, ApplyWritesTheGameOrNamesTheBadFieldAndStaysOpen) {
  G::gold = 100;
  G::diamond = 10;
  G::unlockID = 3;
  Click(c().btnEnter);
  Click(c().btnLevel);
  // Most of these values lie past a limit, so the second apply shows the clamping as well as the
  // writing.
  c().inputFieldGold->SetText("-500");
  c().inputFieldDiamond->SetText("4");
  c().inputFieldVenom->SetText("25");
  c().inputFieldItem->SetText("9");
  c().inputFieldUnlockPlaneId->SetText("80");
  c().inputFieldWeaponRate[1]->SetText("40");
  // One unreadable text among valid ones: the first apply must refuse them all, not just this
  // field.
  c().inputFieldWeaponFire[2]->SetText("oops");
  {
    // The capture lives for this one click, so the field name cannot come from a message logged
    // earlier or later.
    engine::log::LogCapture log;
    Click(c().btnLevelEnter);
    EXPECT_TRUE(log.Contains("inputFieldWeaponFire[2]")) << "the bad field is named";
  }
  EXPECT_EQ(Shown(), std::make_pair(false, true)) << "the level panel stays open";
  EXPECT_EQ(G::gold, 100);
  EXPECT_EQ(G::venomLevelID, 4);
  EXPECT_EQ(G::unlockID, 3);

  // Just the bad field is corrected. The others still hold their texts from before, and the second
  // click applies those.
  c().inputFieldWeaponFire[2]->SetText("7");
  Click(c().btnLevelEnter);
  EXPECT_EQ(Shown(), std::make_pair(true, false)) << "back to the main panel";
  EXPECT_EQ(G::levelID, 4) << "the level field still held the virus level number 5";
  EXPECT_EQ(G::gold, 0) << "a loss larger than the balance empties it";
  // The diamond field is a change and not a new balance: 10 + 4 = 14.
  EXPECT_FLOAT_EQ(G::diamond, 14);
  // The field counts from 1 and the stored level from 0, so 25 becomes 24.
  EXPECT_EQ(G::venomLevelID, 24);
  EXPECT_EQ(G::WeaponID, 0);
  // The 9 typed for pickups is cut to 5, and the 80 typed for the plane is cut to 50 below.
  EXPECT_EQ(ItemDropManager::TestNum, 5);
  EXPECT_EQ(G::unlockID, 50);
  // Weapon 1 is open at virus level 25, and its 40 is cut to 31. The other fields still read 0,
  // which keeps the old level.
  EXPECT_EQ(G::WeaponRangeLevels, (std::vector<int>{2, 31, 2, 2, 2}));
  EXPECT_EQ(G::WeaponPowerLevels, (std::vector<int>{3, 3, 3, 3, 3})) << "weapon 2 opens at virus level 40";
  // Nobody touched the two try-out fields, yet their first text of 30 is applied with the rest.
  EXPECT_EQ(TryOutProp::Instance().WeaponTryTest, 30);
  EXPECT_EQ(TryOutProp::Instance().PartnerTest, 30);
}

}  // namespace
