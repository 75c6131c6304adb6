// The battle's continue and battle-ready screens on their shipped templates: the tip line by battle
// kind, the virus level strip (also past the last row), what a revive grants in each battle kind,
// and the battle-ready screen's guard against a second exit.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "battle/common/BattleTypes.h"
#include "battle/common/PlayerManager.h"
#include "battle/cubes/GameItemMgr.h"
#include "core/widgets/CustomEventHandler.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "economy/NoticeManager.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/battle/BattleReadyView.h"
#include "screens/battle/ContinueView.h"
#include "screens/battle/VirusLevelStrip.h"

namespace {

using G = GameGlobalData;

// One battle state and the tip expected for it. The text is held by pointer, so the strings it
// points to must outlive the table.
struct TipCase {
  LevelType kind;
  float flown, best;
  const std::string* text;
  std::string value;  // what stands for {0}; empty when the text has none
};

// For an endless battle the choice rests on best minus flown. 100 - 62.4 = 37.6 gives a
// highlighted 38, and 200 - 50 = 150 gives the plain long-distance text. A gap of exactly 100
// already counts as long, and a run beyond the best has its own text without a number.
TEST(ContinueTipText, ByBattleKindAndTheDistanceToTheBest) {
  const std::string none;
  const TipCase cases[] = {
      {LevelType::Level, 0, 0, &LanguageConfig::revive_detail, ""},
      {LevelType::Gold, 0, 0, &LanguageConfig::revive_detail_gold, ""},
      {LevelType::Endless, 120, 100, &LanguageConfig::revive_endless_best, ""},
      {LevelType::Endless, 62.4f, 100, &LanguageConfig::revive_endless_less_100KM,
       "<color=#ff9830>38</color>"},
      {LevelType::Endless, 50, 200, &LanguageConfig::revive_endless_more_100KM, "150"},
      // Halves round to even.
      {LevelType::Endless, 0, 2.5f, &LanguageConfig::revive_endless_less_100KM, "<color=#ff9830>2</color>"},
      {LevelType::Endless, 0, 100, &LanguageConfig::revive_endless_more_100KM, "100"},
      {LevelType::Virus, 0, 0, &none, ""},
  };
  for (const TipCase& c : cases) {
    std::string want = *c.text;
    // Only the first placeholder is filled, and a text without one is compared unchanged, which
    // also covers the empty virus tip.
    if (auto at = want.find("{0}"); at != std::string::npos) want.replace(at, 3, c.value);
    EXPECT_EQ(ContinueTip(c.kind, c.flown, c.best), want) << static_cast<int>(c.kind) << " " << c.flown;
  }
}

// Input and expected cells of one strip. The level is a zero-based index, pastLast counts the
// levels gone beyond the last row, and rowType 1 marks a boss row.
struct StripCase {
  int level, pastLast, rowType;
  bool preShown;
  const char *pre, *cur, *next;
  bool boss;
};

// The cells are level + pastLast, then one and two more: level 100 with 2 past the last row gives
// 102, 103 and 104. A boss row empties the middle cell but the next one still counts on, so level
// 4 shows 4, nothing, 6. Only index 0 with nothing past the last row hides the previous cell.
TEST(VirusStrip, NumbersFollowTheIndexAndTheLevelsPastTheLastRow) {
  const StripCase cases[] = {
      {0, 0, 0, false, "0", "1", "2", false},
      {4, 0, 1, true, "4", "", "6", true},        // a boss row
      {100, 0, 1, true, "100", "", "102", true},  // past the last row, read from the last (boss) row
      {100, 2, 0, true, "102", "103", "104", false},
  };
  for (const StripCase& c : cases) {
    VirusLevelStrip s = VirusLevelStrip::For(c.level, c.pastLast, c.rowType);
    EXPECT_EQ(s.preShown, c.preShown) << c.level;
    EXPECT_EQ(s.pre, c.pre);
    EXPECT_EQ(s.cur, c.cur);
    EXPECT_EQ(s.next, c.next);
    EXPECT_EQ(s.boss, c.boss);
  }
}

// Keeps both screens and the item manager ready for a whole test, so that a revive can start real
// power-up effects whose timers run on the fixture's clock.
class BattleDialogs : public idletest::PopupFixture {
 protected:
  BattleDialogs() {
    Register<ContinueView>();
    Register<BattleReadyView>();
    engine::RegisterPhysicsTypes();
    RegisterBattleTypes();
    items = std::make_unique<GameItemMgr>(std::make_unique<GameItemHelp>());
  }
  // PlayerManager is a singleton, so effects left in it would reach the next test. This body runs
  // before the members and the base fixture are destroyed, so the item manager and the timers
  // still exist while the effects are cleared.
  ~BattleDialogs() override { PlayerManager::Instance().ClearItemEffect(); }
  // The seconds left of the power-up effect registered under `kind`, or -1 when there is none.
  float EffectLeft(const std::string& kind) {
    const auto& effects = PlayerManager::Instance().itemEffects();
    auto it = effects.find(kind);
    // An effect stores only its timer's handle, so the remaining time has to be asked from the
    // runtime's timers. The -1 makes a missing effect fail the comparison with the item's time.
    return it == effects.end() ? -1 : rt.timers().GetTimeRemaining(it->second.timer);
  }
  std::unique_ptr<GameItemMgr> items;
  ContinueViewMediator& cont() { return *Registered<ContinueView>()->mediator(); }
  BattleReadyViewMediator& ready() { return *Registered<BattleReadyView>()->mediator(); }
  BattleReadyComponent& readyWidgets() { return *Registered<BattleReadyView>()->component; }
};

// The row count itself is the first index outside the table. It and the far larger 1000 must both
// fall back to the last row instead of reading beyond it, while index 0 still reads the first.
TEST_F(BattleDialogs, TheStripReadsTheLastRowPastTheTable) {
  const auto& rows = G::venomModuleLevelConifg();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(VirusLevelStrip::RowType(static_cast<int>(rows.size())), rows.back().Type);
  EXPECT_EQ(VirusLevelStrip::RowType(1000), rows.back().Type);
  EXPECT_EQ(VirusLevelStrip::RowType(0), rows.front().Type);
}

// The item number selects the row with the duration and is also the body expected in
// BATTLE_VIEW_ITEM. The effect string is the key under which PlayerManager holds the running
// effect.
struct GrantCase {
  LevelType kind;
  bool bossFight;
  int item;
  const char* effect;
};

// A boss fight and the virus battle revive behind the shield (item 7), the rest with the super rush
// (item 8), each for its item's time.
TEST_F(BattleDialogs, AReviveGrantsTheProtectionOfItsBattleKind) {
  const GrantCase cases[] = {{LevelType::Level, false, 8, "SuperItem"},
                             {LevelType::Level, true, 7, "ShieldItem"},
                             {LevelType::Gold, false, 8, "SuperItem"},
                             {LevelType::Endless, false, 8, "SuperItem"},
                             {LevelType::Virus, false, 7, "ShieldItem"}};
  // One recorder serves the whole loop, so its counts add up over the five rows and are checked
  // after it.
  idletest::Recorder* rec = &Watch({"GAME_CONTINUE", "GAME_RESULT", "BATTLE_VIEW_ITEM"});
  int revives = 0;
  for (const GrantCase& c : cases) {
    // Starting without effects lets the size check below prove that this revive granted exactly
    // one, with nothing carried over from the row before.
    PlayerManager::Instance().ClearItemEffect();
    G::gameType = c.kind;
    G::isBossAttack = c.bossFight;
    UIViewManager::Instance().ShowView<ContinueView>("CONTINUE_VIEW_INIT");
    // Pausing is blocked while the continue screen is up, and the revive must allow it again.
    EXPECT_FALSE(G::isCanPause);
    cont().ClickContinue();  // test adverts: watched at once
    const auto& effects = PlayerManager::Instance().itemEffects();
    ASSERT_EQ(effects.size(), 1u) << static_cast<int>(c.kind) << " boss " << c.bossFight;
    EXPECT_FLOAT_EQ(EffectLeft(c.effect),
                    static_cast<float>(GameDataHelper::Instance().GetItemStruct(c.item).Time))
        << static_cast<int>(c.kind) << " boss " << c.bossFight;
    ASSERT_TRUE(rec->Last<int>("BATTLE_VIEW_ITEM"));
    EXPECT_EQ(*rec->Last<int>("BATTLE_VIEW_ITEM"), c.item);
    // The second row follows a super rush, so this also checks that the flag does not stay set
    // when a shield is granted.
    EXPECT_EQ(G::isSuper, c.item == 8);
    // The revive count runs on across openings and battle kinds, from 1 to 5 here.
    EXPECT_EQ(G::battleContinues, ++revives);
    EXPECT_TRUE(G::isCanPause);
    EXPECT_FALSE(Registered<ContinueView>()->IsShow());
  }
  EXPECT_EQ(rec->Count("GAME_CONTINUE"), 5);
  EXPECT_EQ(rec->Count("GAME_RESULT"), 0);
  // Only the gold row may raise this counter, although all five rows revive.
  EXPECT_EQ(G::goldLevelReviveCount, 1);
}

TEST_F(BattleDialogs, AVideoWithoutItsRewardGivesUp) {
  idletest::Recorder* rec = &Watch({"GAME_CONTINUE", "GAME_RESULT"});
  UIViewManager::Instance().ShowView<ContinueView>("CONTINUE_VIEW_INIT");
  // Goes straight to the callback because ClickContinue would be rewarded at once here. A refused
  // reward ends the battle as lost: GAME_RESULT carries false and no continue is sent.
  cont().AdContinueCallback(false);
  EXPECT_TRUE(PlayerManager::Instance().itemEffects().empty()) << "nothing granted";
  EXPECT_EQ(rec->Count("GAME_CONTINUE"), 0);
  ASSERT_TRUE(rec->Last<bool>("GAME_RESULT"));
  EXPECT_FALSE(*rec->Last<bool>("GAME_RESULT"));
  EXPECT_FALSE(cont().isInit());
  EXPECT_EQ(G::battleContinues, 0);
}

// While the screen leaves, neither the start area nor a button acts again; the next init ends it.
TEST_F(BattleDialogs, TheBattleReadyScreenLeavesOnce) {
  idletest::Recorder* rec = &Watch({"NEWPLAYERGUIDE_INDEXSTARTGAME", "GAME_MAIN", "WEAPON_VIEW_INIT"});
  UIViewManager::Instance().ShowView<BattleReadyView>("BATTLE_READY_VIEW_INIT");
  EXPECT_FALSE(ready().isExiting);
  ready().ClickStart();
  EXPECT_TRUE(ready().isExiting);
  EXPECT_TRUE(G::isBatttleReady);
  // The exit begun above is still under way, so these three calls must send nothing. The counts
  // below would show a second start or a stray home or weapon request.
  ready().ClickStart();
  ready().ClickHome();
  ready().ClickWeapon();
  EXPECT_EQ(rec->Count("NEWPLAYERGUIDE_INDEXSTARTGAME"), 1);
  EXPECT_EQ(rec->Count("GAME_MAIN"), 0);
  EXPECT_EQ(rec->Count("WEAPON_VIEW_INIT"), 0);
  // The hint is hidden by scaling it to zero, so its active flag would not tell.
  EXPECT_EQ(readyWidgets().txt_guideline->transform().localScale, glm::vec3(0)) << "the hint is hidden";
  // Just past the 0.5 s delay, so the pending hide has run.
  Seconds(0.52);
  EXPECT_FALSE(Registered<BattleReadyView>()->IsShow()) << "hidden 0.5 s after the start";
  UIViewManager::Instance().ShowView<BattleReadyView>("BATTLE_READY_VIEW_INIT");
  EXPECT_FALSE(ready().isExiting);
  ready().ClickHome();
  EXPECT_FALSE(Registered<BattleReadyView>()->IsShow()) << "home hides at once";
  // Leaving by home sets the same guard, so the second press adds no further GAME_MAIN.
  ready().ClickHome();
  EXPECT_EQ(rec->Count("GAME_MAIN"), 1);
  // Opened again while a leave is under way: the leave's hide does not close the new showing.
  UIViewManager::Instance().ShowView<BattleReadyView>("BATTLE_READY_VIEW_INIT");
  ready().ClickStart();
  // The first start would hide the screen at 0.5 s. It is reopened at 0.2 s and watched until 0.7
  // s, so a leftover hide would fall inside that wait and close the new showing.
  Seconds(0.2);
  UIViewManager::Instance().ShowView<BattleReadyView>("BATTLE_READY_VIEW_INIT");
  Seconds(0.5);
  EXPECT_TRUE(Registered<BattleReadyView>()->IsShow());
  EXPECT_FALSE(ready().isExiting);
}

TEST_F(BattleDialogs, TheNewWeaponDotAndTheWeaponButton) {
  G::WeaponID = -1;
  UIViewManager::Instance().ShowView<BattleReadyView>("BATTLE_READY_VIEW_INIT");
  BattleReadyComponent& w = readyWidgets();
  EXPECT_FALSE(w.btn_weapon->object().activeSelf()) << "no weapon, no button";
  // Gives the dot a known state, so the next check shows that a sign-in notice does not light it.
  w.obj_newWeaponNotice->SetActive(false);
  Send("NOTICE_SHOW", NoticeManager::NoticeType::SignIn);
  EXPECT_FALSE(w.obj_newWeaponNotice->activeSelf());
  Send("NOTICE_SHOW", NoticeManager::NoticeType::NewWeapon);
  EXPECT_TRUE(w.obj_newWeaponNotice->activeSelf());
  Send("NOTICE_SHOW_CLOSE", NoticeManager::NoticeType::NewWeapon);
  EXPECT_FALSE(w.obj_newWeaponNotice->activeSelf());
  G::WeaponID = 1;
  G::venomLevelID = 0;  // below the level that opens the side weapons
  // Having a weapon is enough to show the button. Whether it can be pressed depends on the virus
  // level and is settled by the separate icon notification below.
  Send("BATTLE_READY_VIEW_WEAPON_BTN");
  EXPECT_TRUE(w.btn_weapon->object().activeSelf());
  Send("BATTLE_READY_VIEW_WEAPONICON");
  EXPECT_FALSE(w.btn_weapon->IsInteractable());
  EXPECT_EQ(w.img_weaponIcon->sprite().name, "fupao_hui_1");
  // The opening level itself already counts as open, so the button becomes usable and the icon
  // changes from the locked picture to the weapon's own.
  G::venomLevelID = G::OpenWeaponLevel;
  Send("BATTLE_READY_VIEW_WEAPONICON");
  EXPECT_TRUE(w.btn_weapon->IsInteractable());
  EXPECT_EQ(w.img_weaponIcon->sprite().name, "fupao_2");
}

}  // namespace
