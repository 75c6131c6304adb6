// The virus battle's display: the level strip (past the last row too), the progress rounded down,
// the warnings by level kind, the lifted-finger mark on real time and the boss-skill flash.
#include "IdleScreenFixture.h"
#include "battle/common/CoinManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/battle/VenomBattleView.h"

namespace {

using G = GameGlobalData;

class VirusDisplay : public idletest::IdleScreenFixture {
 protected:
  // The view is registered but not shown, so a test can set the level globals before Show puts
  // them on screen.
  VirusDisplay() { Register<VenomBattleView>(); }
  void Show() { UIViewManager::Instance().ShowView<VenomBattleView>("BATTLE_VEMON_VIEW_INIT"); }
  VenomBattleViewComponent& w() { return *Registered<VenomBattleView>()->component; }
};

TEST_F(VirusDisplay, TheStripFollowsTheLevelAndReadsTheLastRowPastTheTable) {
  const int rows = static_cast<int>(G::venomModuleLevelConifg().size());
  // The last two cases read this row for levels past the table, and they expect the boss icon, so
  // they hold only if it is a boss row.
  ASSERT_GE(G::venomModuleLevelConifg().back().Type, 1) << "the last row is a boss row";
  struct Case {
    int id, max;
    bool preShown;
    const char *pre, *cur, *next;
    bool boss;
  };
  // The left text is id + max and the right one is two higher, with the current level between
  // them: id 4 gives "4" and "6" around level 5. A boss level leaves the middle text empty and
  // shows the icon instead. The expected "100" for id = rows and max 0 also fixes the table at 100
  // rows.
  for (Case c : {Case{0, 0, false, "0", "1", "2", false}, Case{4, 0, true, "4", "", "6", true},
                 Case{rows, 0, true, "100", "", "102", true}, Case{rows, 2, true, "102", "", "104", true}}) {
    G::venomLevelID = c.id;
    G::maxVenomLevel = c.max;
    // The view is already up from the second case on, so each Show has to set the whole strip
    // again and leave nothing from the case before.
    Show();
    EXPECT_EQ(w().txtPreLevel->object().parent()->activeSelf(), c.preShown) << c.id << "+" << c.max;
    EXPECT_EQ(w().txtPreLevel->text(), c.pre) << c.id << "+" << c.max;
    EXPECT_EQ(w().txtCurLevel->text(), c.cur) << c.id << "+" << c.max;
    EXPECT_EQ(w().txtNextLevel->text(), c.next) << c.id << "+" << c.max;
    EXPECT_EQ(w().BossProessIcon->activeSelf(), c.boss) << c.id << "+" << c.max;
  }
}

TEST_F(VirusDisplay, ProgressIsRoundedDownAndTheGoldIconIsWhereCoinsFly) {
  Show();
  EXPECT_EQ(w().txtProgress->text(), "0");
  G::NeedHitCount = 1000;
  G::HitCount = 999;
  Send("BATTLE_VENOM_VIEW_PROGRESS");
  EXPECT_EQ(w().txtProgress->text(), "99");
  // The bar keeps the fraction that the text drops: 999 of 1000 hits reads 99, while the bar is
  // 0.999 * 709 = 708.291 wide.
  EXPECT_NEAR(w().imgProgress->sizeDelta().x, 0.999f * 709, 1e-3f);
  EXPECT_EQ(VenomBattleViewMediator::ProgressPercent(0.5f), 50);
  EXPECT_EQ(CoinManager::CoinRecoverPos, w().GoldIcon->transform().position());
}

TEST_F(VirusDisplay, TheWarningFollowsTheLevelKind) {
  G::venomLevelID = 0;
  Show();
  Send("BATTLE_VIEW_SHOWBOSSTIP", true);
  EXPECT_TRUE(w().obj_lastObj->activeSelf()) << "the last wave of a common level";
  EXPECT_FALSE(w().BossTipsGameObject->activeSelf());
  Send("BATTLE_VIEW_SHOWBOSSTIP", false);
  EXPECT_FALSE(w().obj_lastObj->activeSelf());
  // Id 4 is the boss level of the strip test. The same notice now lights the boss warning and
  // leaves the last-wave object off.
  G::venomLevelID = 4;
  Show();
  Send("BATTLE_VIEW_SHOWBOSSTIP", true);
  EXPECT_TRUE(w().BossTipsGameObject->activeSelf());
  EXPECT_FALSE(w().obj_lastObj->activeSelf());
  EXPECT_EQ(w().tips_bossImg->sprite().name, "boss_warning_en");
}

TEST_F(VirusDisplay, TheMarkFadesOnRealTimeAndTheFlashOnGameTime) {
  Show();
  rt.time().SetTimeScale(0.1f);  // the finger is lifted
  Send("BATTLE_GAMING_MARK", true);
  Seconds(0.55);
  // On game time the mark would have had only 0.055 s by now and could not be full yet.
  EXPECT_NEAR(w().imgMark_0->alpha(), 1.0f, 1e-4f) << "within half a second of real time";
  Send("VENOMBATTLE_BOSS_SKILL", true);
  Seconds(0.55);
  EXPECT_LT(w().img_bossSkill->alpha(), 0.2f) << "the flash runs a tenth as fast";
  rt.time().SetTimeScale(1);
  Seconds(0.6);
  // The flash has had 0.055 s at the slow scale and 0.6 s at full speed, 0.655 s of game time in
  // all.
  EXPECT_NEAR(w().img_bossSkill->alpha(), 0.75f, 1e-4f);
  Send("BATTLE_GAMING_MARK", false);
  Seconds(0.55);
  EXPECT_NEAR(w().imgMark_0->alpha(), 0.0f, 1e-4f);
}

TEST_F(VirusDisplay, PauseIsSentOnlyWhileTheGameRuns) {
  Show();
  auto& rec = Watch({"GAME_PAUSE"});
  G::GameState = GameState::Fail;
  w().btnPause->onClick.Invoke();
  EXPECT_EQ(rec.Count("GAME_PAUSE"), 0);
  G::GameState = GameState::Gaming;
  w().btnPause->onClick.Invoke();
  EXPECT_EQ(rec.Count("GAME_PAUSE"), 1);
}

}  // namespace

namespace {

// The virus display stacks its badges 140 apart; the shield's badge never shows here.
TEST_F(VirusDisplay, BadgesStandCloserAndTheShieldShowsNone) {
  Show();
  auto y = [](BattleViewItem* item) {
    return engine::RectTransform::Of(item->object()).anchoredPosition().y;
  };
  Send("BATTLE_VIEW_ITEM", 5);
  Send("BATTLE_VIEW_ITEM", 6);
  Send("BATTLE_VIEW_ITEM", 8);
  Send("BATTLE_VIEW_ITEM", 7);
  Seconds(0.6);
  // Badges take their places in order of arrival, 140 apart from 360 up, so the third stands at
  // 360 + 2 * 140 = 640. The shield, sent last, takes no place.
  EXPECT_FLOAT_EQ(y(w().itemDoubleAtk), 360);
  EXPECT_FLOAT_EQ(y(w().itemMagnet), 500);
  EXPECT_FLOAT_EQ(y(w().itemRush), 640);
  EXPECT_FALSE(w().itemShield->object().activeSelf());
  EXPECT_TRUE(w().itemRush->object().activeSelf());
  auto* m =
      ApplicationFacade::Instance().RetrieveMediator<VenomBattleViewMediator>(VenomBattleViewMediator::NAME);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->visibleItems(), (std::vector<int>{5, 6, 8}));
  // A new battle clears them.
  Show();
  EXPECT_TRUE(m->visibleItems().empty());
  EXPECT_FALSE(w().itemDoubleAtk->object().activeSelf());
}

}  // namespace
