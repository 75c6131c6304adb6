// The gold level's display (clock and needle, time-added flash, loot only in the gold battle, the
// two pages, pause and enter) and the endless run's display (distance rounded half to even, loot,
// progress and warning only in the endless run, badges in any battle).
#include <cmath>

#include "IdleScreenFixture.h"
#include "core/widgets/CountDownComponent.h"
#include "core/widgets/UIImageWithText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/battle/BattleEndlessView.h"
#include "screens/battle/BattleGoldView.h"

namespace {

using G = GameGlobalData;

// Registers the gold view for each test; Show passes the wanted page as the event's body, with the
// gaming page as the default.
class GoldDisplay : public idletest::IdleScreenFixture {
 protected:
  GoldDisplay() { Register<BattleGoldView>(); }
  void Show(BattleGoldView::Type type = BattleGoldView::Type::Gaming) {
    UIViewManager::Instance().ShowView<BattleGoldView>("BATTLE_VIEW_INIT", type);
  }
  BattleGoldViewComponent& w() { return *Registered<BattleGoldView>()->component; }
  float NeedleZ() { return w().tranNeedle->transform().localEulerAngles().z; }
};

// The needle angle is 90 degrees plus 6 for each second: 10 s give 150, 59 s give 444 and 75 s
// give 540. Angles above a full turn are expected from the function.
TEST_F(GoldDisplay, ClockShowsMinutesAndSecondsAndTurnsTheNeedle) {
  struct Case {
    int seconds;
    const char* text;
    int degrees;
  };
  for (Case c : {Case{60, "01:00", 450}, Case{59, "00:59", 444}, Case{0, "00:00", 90}, Case{75, "01:15", 540},
                 Case{10, "00:10", 150}})
    EXPECT_EQ(goldview::NeedleDegrees(c.seconds), c.degrees) << c.seconds;
  G::gameType = LevelType::Gold;
  Show();
  EXPECT_EQ(w().txtTime->text(), "01:00");
  // Adding 360 before fmod brings a negative angle into the range from 0 to 360 too, so 450
  // degrees compares as 90 whichever way the transform reports it.
  EXPECT_NEAR(std::fmod(NeedleZ() + 360.0f, 360.0f), 90.0f, 1e-3f);
  Send("BATTLE_GOLD_VIEW_TIME", 59);
  EXPECT_EQ(w().txtTime->text(), "00:59");
  EXPECT_NEAR(std::fmod(NeedleZ() + 360.0f, 360.0f), 84.0f, 1e-3f) << "444 degrees";
  Send("BATTLE_GOLD_VIEW_TIME", 75);
  EXPECT_EQ(w().txtTime->text(), "01:15");
}

// The flash is hidden by a vertical scale of 0, not by its alpha. At 0.55 s it is fully grown; the
// alpha gets a wide tolerance because the fade may have begun. By 1.15 s the scale is 0 and the
// alpha back at 1, so the next flash starts opaque.
TEST_F(GoldDisplay, TheTimeFlashGrowsThenFadesAndIsReadyAgain) {
  G::gameType = LevelType::Gold;
  Show();
  engine::CanvasGroup& flash = *w().canvasGroupAddTime;
  EXPECT_EQ(flash.transform().localScale.y, 0.0f) << "invisible until a time pickup";
  Send("BATTLE_GOLD_VIEW_ADD_TIME");
  Seconds(0.55);
  EXPECT_NEAR(flash.transform().localScale.y, 1.0f, 1e-4f);
  EXPECT_NEAR(flash.alpha(), 1.0f, 0.2f);
  Seconds(0.6);
  EXPECT_EQ(flash.transform().localScale.y, 0.0f);
  EXPECT_EQ(flash.alpha(), 1.0f);
}

// The loot is drawn when the view opens, 1500 as "1.500K", and later events redraw it only while
// the game type is Gold.
TEST_F(GoldDisplay, LootOnlyInTheGoldBattleAndThePagesSwitch) {
  G::gameType = LevelType::Gold;
  G::tempGold = 1500;
  G::tempDiamond = 3;
  Show();
  EXPECT_EQ(w().imgGold->txtConten->text(), "1.500K");
  EXPECT_TRUE(w().objGaming->activeSelf());
  EXPECT_FALSE(w().objMain->activeSelf());
  // Only the game type and the amount change, so the old text staying in place can only come from
  // the check of the battle's type.
  G::gameType = LevelType::Endless;
  G::tempGold = 99;
  Send("SET_TEMP_GOLD");
  EXPECT_EQ(w().imgGold->txtConten->text(), "1.500K") << "another battle's loot is not drawn";
  Send("BATTLE_GOLD_VIEW_TIME", 30);
  EXPECT_EQ(w().txtTime->text(), "00:30") << "the clock is drawn whatever the battle";
  // Shows the already open view again with another type; the two pages have to swap, never being
  // active together.
  Show(BattleGoldView::Type::Main);
  EXPECT_TRUE(w().objMain->activeSelf());
  EXPECT_FALSE(w().objGaming->activeSelf());
  EXPECT_EQ(Registered<BattleGoldView>()->Root()->transform().localPosition.z, -1500.0f);
  // Sent without a type, so this view has to ignore it and stay on the main page.
  Send("BATTLE_VIEW_INIT");
  EXPECT_TRUE(w().objMain->activeSelf()) << "an init without a body is the normal display's";
}

// The same pause button is pressed in two game states, and only the press during Gaming may send
// the event. The enter button is tried on the main page.
TEST_F(GoldDisplay, PauseOnlyWhileGamingAndEnterStartsTheGoldBattle) {
  G::gameType = LevelType::Gold;
  Show();
  auto& rec = Watch({"GAME_PAUSE", "GAME_START"});
  G::GameState = GameState::Pass;
  w().btnPause->onClick.Invoke();
  EXPECT_EQ(rec.Count("GAME_PAUSE"), 0);
  G::GameState = GameState::Gaming;
  w().btnPause->onClick.Invoke();
  EXPECT_EQ(rec.Count("GAME_PAUSE"), 1);
  Show(BattleGoldView::Type::Main);
  w().btnEnter->onClick.Invoke();
  EXPECT_EQ(rec.Count("GAME_START"), 1);
}

// Item 5 starts the double attack badge. Its remaining time has to be exactly equal after two
// paused seconds and smaller again one second after the resume.
TEST_F(GoldDisplay, BadgesPauseAndResumeWithTheBattle) {
  G::gameType = LevelType::Gold;
  Show();
  Send("BATTLE_VIEW_ITEM", 5);
  Seconds(1);
  double left = w().itemDoubleAtk->cdComponent->curTime();
  Send("SET_ITEM_PAUSE");
  Seconds(2);
  EXPECT_DOUBLE_EQ(w().itemDoubleAtk->cdComponent->curTime(), left);
  Send("SET_ITEM_RESUME");
  Seconds(1);
  EXPECT_LT(w().itemDoubleAtk->cdComponent->curTime(), left);
}

// This view is opened by the same event name as the gold one, but without a body.
class EndlessDisplay : public idletest::IdleScreenFixture {
 protected:
  EndlessDisplay() { Register<BattleEndlessView>(); }
  void Show() { UIViewManager::Instance().ShowView<BattleEndlessView>("BATTLE_VIEW_INIT"); }
  BattleEndlessViewComponent& w() { return *Registered<BattleEndlessView>()->component; }
};

// Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14, where rounding halves up
// would give 13 for the first. Both halves are exact in a float, so the cases really hit the tie.
TEST_F(EndlessDisplay, DistanceRoundsHalvesToEven) {
  struct Case {
    float distance;
    const char* text;
  };
  for (Case c : {Case{12.5f, "12"}, Case{13.5f, "14"}, Case{12.6f, "13"}, Case{0, "0"}, Case{1.1f, "1"}})
    EXPECT_EQ(endlessview::DistanceText(c.distance), c.text) << c.distance;
  G::gameType = LevelType::Endless;
  Show();
  EXPECT_FALSE(w().objMainFirstEnter->activeSelf());
  G::curlevelProgress = 13.5f;
  Send("BATTLE_VIEW_PROGRESS");
  EXPECT_EQ(w().txtDistance->text(), "14");
}

// The view is opened as an endless run and the type is changed afterwards, so the zeros it drew at
// the start have to survive the three events. The badge event is not bound to the type and works
// at once.
TEST_F(EndlessDisplay, OtherBattlesLeaveItAloneButBadgesShowAnywhere) {
  G::gameType = LevelType::Endless;
  Show();
  G::gameType = LevelType::Level;
  G::curlevelProgress = 7;
  G::tempGold = 300;
  Send("BATTLE_VIEW_PROGRESS");
  Send("SET_TEMP_GOLD");
  Send("BATTLE_VIEW_SHOWBOSSTIP", true);
  EXPECT_EQ(w().txtDistance->text(), "0");
  EXPECT_EQ(w().imgGold->txtConten->text(), "0");
  EXPECT_FALSE(w().bossTipsGameObject->activeSelf());
  Send("BATTLE_VIEW_ITEM", 9);
  EXPECT_TRUE(w().itemDoubleGold->object().activeSelf());
  // The same warning event now takes effect, which shows that the game type alone held it back
  // before.
  G::gameType = LevelType::Endless;
  Send("BATTLE_VIEW_SHOWBOSSTIP", true);
  EXPECT_TRUE(w().bossTipsGameObject->activeSelf());
  EXPECT_EQ(w().img_bossTips->sprite().name, "boss_warning_en");
  Send("BATTLE_VIEW_SHOWBOSSTIP", false);
  EXPECT_FALSE(w().bossTipsGameObject->activeSelf());
}

// A press while already paused must not send a second pause; the state is set directly, as no game
// loop runs here.
TEST_F(EndlessDisplay, PauseIsSentOnlyWhileTheGameRuns) {
  G::gameType = LevelType::Endless;
  Show();
  auto& rec = Watch({"GAME_PAUSE"});
  G::GameState = GameState::Pause;
  w().btnPause->onClick.Invoke();
  EXPECT_EQ(rec.Count("GAME_PAUSE"), 0);
  G::GameState = GameState::Gaming;
  w().btnPause->onClick.Invoke();
  EXPECT_EQ(rec.Count("GAME_PAUSE"), 1);
}

}  // namespace
