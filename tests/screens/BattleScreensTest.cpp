// The battle display, the result screen and the battle backdrop over a board as start-up builds
// it: their templates, the display's strip, bar, loot and badge column, the result's layout,
// offer and payouts, and the backdrop's numbers.
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "PopupFixture.h"
#include "TemplateFields.h"
#include "core/base/GameUtils.h"
#include "core/widgets/CountDownComponent.h"
#include "data/GameDataHelper.h"
#include "engine/res/Bindable.h"
#include "engine/res/Templates.h"
#include "engine/store/PreferenceStore.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/battle/BattleViews.h"
#include "services/native/CallbackHandler.h"

namespace {

using G = GameGlobalData;

using idletest::Unbound;

class BattleScreens : public idletest::PopupFixture {
 protected:
  BattleScreens() {
    Register<BattleView>();
    Register<ResultView>();
    Register<BackgroundView>();
  }
  engine::Object* Build(const std::string& path) {
    auto made = rt.Get<engine::res::Templates>().TryInstantiate(path, root);
    EXPECT_TRUE(made.object) << made.error;
    return made.object;
  }
  static BattleViewComponent& display() { return *Registered<BattleView>()->component; }
  static ResultViewComponent& result() { return *Registered<ResultView>()->component; }
  static ResultViewMediator& resultMediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<ResultViewMediator>(ResultViewMediator::NAME);
  }
  static BackgroundViewMediator& backdrop() {
    return *ApplicationFacade::Instance().RetrieveMediator<BackgroundViewMediator>(
        BackgroundViewMediator::NAME);
  }
  static void OpenDisplay() { UIViewManager::Instance().ShowView<BattleView>("BATTLE_VIEW_INIT"); }
  static void OpenResult(bool passed) {
    UIViewManager::Instance().ShowView<ResultView>("RESULT_VIEW_INIT", passed);
  }
  static float X(engine::Object* o) { return engine::RectTransform::Of(*o).anchoredPosition().x; }
  static float BadgeY(BattleViewItem* item) {
    return engine::RectTransform::Of(item->object()).anchoredPosition().y;
  }
  static void Loot(double gold, float diamonds, int gifts) {
    G::tempGold = gold;
    G::tempDiamond = diamonds;
    G::tempPlaneGift.assign(static_cast<std::size_t>(gifts), 0);
  }
  static int QueuedGifts() {
    // Those waiting in the queue and those already dropped on a slot.
    auto* helper = MergeSystem::Instance().giftMgr()->GetHelper<PlaneMGiftHelper>();
    int n = static_cast<int>(helper->cacheList().size());
    for (int b : Boxes()) n += b != 0;
    return n;
  }
};

TEST_F(BattleScreens, EveryTemplateBindsEveryFieldOfItsHolder) {
  struct Case {
    const char* path;
    std::vector<std::string> (*unbound)(engine::Object&);
  };
  for (const Case& k : {Case{"UI/BattleView/ui_battleview", Unbound<BattleViewComponent>},
                        Case{"ui_resultview", Unbound<ResultViewComponent>}}) {
    engine::Object* o = Build(k.path);
    ASSERT_NE(o, nullptr) << k.path;
    EXPECT_EQ(k.unbound(*o), std::vector<std::string>{}) << k.path;
  }
  for (int n : {1, 2, 3, 4, 6}) {
    engine::Object* o = Build("UI/BackgroundView/ui_bg_" + std::to_string(n));
    ASSERT_NE(o, nullptr) << n;
    auto* item = o->GetComponent<UIBackgroundItem>();
    ASSERT_NE(item, nullptr) << n;
    EXPECT_EQ(item->trans.size(), item->speeds.size()) << n;
  }
}

// The percentage rounds up; the bar is the fraction of 709 units; a level without progress rows
// yet shows none instead of dividing by zero.
TEST_F(BattleScreens, ProgressTextAndBarFollowTheFractionSent) {
  OpenDisplay();
  struct Case {
    float made;
    int total;
    std::string text;
    float width;
  };
  for (const Case& k : {Case{0, 10, "0", 0}, Case{0.04f, 10, "1", 2.836f}, Case{5, 10, "50", 354.5f},
                        Case{10, 10, "100", 709}, Case{3, 0, "0", 0}}) {
    G::curlevelProgress = k.made;
    G::levelTotalProgress = k.total;
    Send("BATTLE_VIEW_PROGRESS");
    EXPECT_EQ(display().txtProgress->text(), k.text) << k.made << "/" << k.total;
    EXPECT_NEAR(display().tranProgress->sizeDelta().x, k.width, 1e-3) << k.made << "/" << k.total;
    EXPECT_FLOAT_EQ(display().tranProgress->sizeDelta().y, 25);
  }
}

// The loot counters answer the currency command's answers to the pickups' notifications.
TEST_F(BattleScreens, LootTextsAddUpWhatThePickupsSend) {
  G::sceneBuffBattleGold = 1.5;
  OpenDisplay();
  EXPECT_EQ(display().txtGold->text(), GameUtils::DoubleToUnit3(0));
  Send("TEMP_GOLD_ADD", 100.0);
  Send("TEMP_GOLD_ADD", 20.0);
  Send("TEMP_DIAMOND_ADD", 1.0f);
  Send("TEMP_PLANE_GIFT_ADD");
  Send("TEMP_PLANE_GIFT_ADD");
  EXPECT_DOUBLE_EQ(G::tempGold, 180.0);
  EXPECT_EQ(display().txtGold->text(), GameUtils::DoubleToUnit3(180));
  EXPECT_EQ(display().txtDiamond->text(), GameUtils::FloatToUnit3(1));
  EXPECT_EQ(display().txtGift->text(), "2");
}

// Level index 0 hides the previous cell; a boss level leaves the current cell empty and shows the
// boss mark.
TEST_F(BattleScreens, TheLevelStripShowsTheLevelsAroundTheCurrentOne) {
  const auto& levels = G::levelJson();
  int boss = -1;
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i].BossID >= 1) {
      boss = static_cast<int>(i);
      break;
    }
  ASSERT_GE(boss, 1);
  struct Case {
    int level;
    bool preShown;
    std::string pre, cur, next;
    bool bossMark;
  };
  for (const Case& k : {Case{0, false, "0", "1", "2", levels[0].BossID > 0},
                        Case{boss, true, std::to_string(boss), "", std::to_string(boss + 2), true}}) {
    G::levelID = k.level;
    OpenDisplay();
    EXPECT_EQ(display().txtPreLevel->object().transform().parent()->activeSelf(), k.preShown) << k.level;
    EXPECT_EQ(display().txtPreLevel->text(), k.pre) << k.level;
    EXPECT_EQ(display().txtCurLevel->text(), k.cur) << k.level;
    EXPECT_EQ(display().txtNextLevel->text(), k.next) << k.level;
    EXPECT_EQ(display().BossProessIcon->activeSelf(), k.bossMark) << k.level;
  }
}

// Two badges: the newest stands at 640, the older one 200 below; when the newest runs out the older
// moves up; taking a running one again restarts it at its full time without moving it.
TEST_F(BattleScreens, BadgesStackNewestOnTopAndCloseUpWhenOneEnds) {
  OpenDisplay();
  auto& helper = GameDataHelper::Instance();
  auto badge = [](int id) {
    BattleViewComponent& w = display();
    BattleViewItem* items[] = {w.itemDoubleAtk, w.itemMagnet, w.itemShield, w.itemRush, w.itemDoubleGold};
    return items[id - 5];
  };
  // The older badge is the power-up that lasts longest, the newer the one that ends first.
  int older = 5, newer = 5;
  for (int id = 5; id <= 9; ++id) {
    if (helper.GetItemStruct(id).Time > helper.GetItemStruct(older).Time) older = id;
    if (helper.GetItemStruct(id).Time < helper.GetItemStruct(newer).Time) newer = id;
  }
  double tOld = helper.GetItemStruct(older).Time, tNew = helper.GetItemStruct(newer).Time;
  ASSERT_GT(tOld, tNew + 1.5) << "the test needs one power-up to outlast another";
  Send("BATTLE_VIEW_ITEM", older);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(BadgeY(badge(older)), 640);
  Send("BATTLE_VIEW_ITEM", newer);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(BadgeY(badge(newer)), 640);
  EXPECT_FLOAT_EQ(BadgeY(badge(older)), 440);
  Send("BATTLE_VIEW_ITEM", older);
  EXPECT_DOUBLE_EQ(badge(older)->cdComponent->curTime(), tOld);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(BadgeY(badge(older)), 440);
  EXPECT_NEAR(badge(older)->imgProgress->fillAmount(), (tOld - 0.6) / tOld, 0.02);
  Seconds(tNew);
  EXPECT_FALSE(badge(newer)->object().activeSelf());
  EXPECT_TRUE(badge(older)->object().activeSelf());
  EXPECT_FLOAT_EQ(BadgeY(badge(older)), 640);
  // An id outside the badges is ignored; a new battle clears them all.
  Send("BATTLE_VIEW_ITEM", 3);
  OpenDisplay();
  EXPECT_FALSE(badge(older)->object().activeSelf());
}

TEST_F(BattleScreens, ThePauseButtonSendsGamePauseAndTheBossWarningOpensAndCloses) {
  OpenDisplay();
  auto& rec = Watch({"GAME_PAUSE"});
  display().btnPause->onClick.Invoke();
  display().btnPause->onClick.Invoke();
  EXPECT_EQ(rec.Count("GAME_PAUSE"), 2);
  EXPECT_TRUE(rec.notices.back().body().empty());
  Send("BATTLE_VIEW_SHOWBOSSTIP", true);
  EXPECT_TRUE(display().BossTipsGameObject->activeSelf());
  Seconds(3.1);
  EXPECT_FLOAT_EQ(display().BossIconCanvasGroup->alpha(), 1);
  Send("BATTLE_VIEW_SHOWBOSSTIP", false);
  EXPECT_FALSE(display().BossTipsGameObject->activeSelf());
}

TEST_F(BattleScreens, TheRewardRowStartsAndStepsByItsNumberOfEntries) {
  struct Case {
    int entries;
    float firstX, step;
  };
  for (const Case& k :
       {Case{0, 0, 100}, Case{1, 0, 100}, Case{2, -130, 260}, Case{3, -230, 230}, Case{4, 0, 100}}) {
    result::RowLayout row = result::Layout(k.entries);
    EXPECT_FLOAT_EQ(row.firstX, k.firstX) << k.entries;
    EXPECT_FLOAT_EQ(row.step, k.step) << k.entries;
  }
  // On the screen: one entry at 0, two at -130 and 130, three at -230, 0 and 230.
  struct Shown {
    double gold;
    float diamonds;
    int gifts;
    std::vector<float> xs;
  };
  for (const Shown& k :
       {Shown{50, 0, 0, {0}}, Shown{50, 2, 0, {-130, 130}}, Shown{50, 2, 1, {-230, 0, 230}}}) {
    Loot(k.gold, k.diamonds, k.gifts);
    OpenResult(true);
    std::vector<float> xs;
    for (engine::Object* o : {result().gold, result().diamond, result().box})
      if (o->activeSelf()) xs.push_back(X(o));
    EXPECT_EQ(xs, k.xs) << k.diamonds << " " << k.gifts;
    resultMediator().ClickReward();
  }
}

TEST_F(BattleScreens, TheOfferIsTheTimesThreeVideoAboveFortyTheShareWhenItIsMissingAndTimesSixElse) {
  using result::Offer;
  struct Case {
    int r;
    bool ready3;
    int count;
    Offer offer;
  };
  for (const Case& k :
       {Case{99, true, 5, Offer::Video3}, Case{41, true, 0, Offer::Video3}, Case{41, false, 4, Offer::Video3},
        Case{41, false, 5, Offer::Share3}, Case{99, false, 5, Offer::Share3},
        Case{40, false, 5, Offer::Video6}, Case{0, true, 0, Offer::Video6}})
    EXPECT_EQ(result::ChooseOffer(k.r, k.ready3, k.count), k.offer)
        << k.r << " " << k.ready3 << " " << k.count;
  std::vector<int> counts;
  int c = 0;
  for (int i = 0; i < 8; ++i) counts.push_back(c = result::NextBattleCount(c));
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 0, 1, 2}));
}

// A battle without loot shows gold "0" in the middle, offers nothing, and its claim pays nothing.
TEST_F(BattleScreens, AResultWithoutLootOffersNothingAndPaysNothing) {
  Loot(0, 0, 0);
  G::gold = 500;
  OpenResult(true);
  EXPECT_TRUE(result().gold->activeSelf());
  EXPECT_FLOAT_EQ(X(result().gold), 0);
  EXPECT_EQ(result().goldText->text(), "0");
  EXPECT_FALSE(result().btnReward3->object().activeSelf());
  EXPECT_FALSE(result().btnReward6->object().activeSelf());
  EXPECT_TRUE(result().btnReward->enabled());
  auto& rec = Watch({"COIN_ADD_ANIM", "DIAMOND_UPDATE_ANIM", "PLANE_GIFT_ADD", "GAME_MAIN"});
  result().btnReward->onClick.Invoke();
  EXPECT_DOUBLE_EQ(G::gold, 500);
  EXPECT_EQ(rec.Names(), std::vector<std::string>{"GAME_MAIN"});
}

// Each claim pays its multiple of every kind of loot, credited in whole when it is sent; gifts are
// paid as that many copies; a failed level pays its gold only and drops the rest. In the gold level
// a watched times-6 video pays six times too and is reported as such.
TEST_F(BattleScreens, EveryClaimPaysItsMultipleInWhole) {
  struct Case {
    LevelType kind;
    bool passed;
    int times;  // 1 plain, else the video button of that multiple
    double gold;
    float diamonds;
    int gifts;
    std::string video;
  };
  for (const Case& k : {Case{LevelType::Level, true, 1, 1200, 3, 2, ""},
                        Case{LevelType::Level, true, 3, 1200, 3, 2, "ShowVedio:result3"},
                        Case{LevelType::Level, true, 6, 1200, 3, 2, "ShowVedio:result6"},
                        Case{LevelType::Level, false, 3, 1200, 3, 2, "ShowVedio:result3"},
                        Case{LevelType::Gold, true, 6, 800, 0, 0, "ShowVedio:result6"},
                        Case{LevelType::Endless, true, 6, 900, 0, 0, "ShowVedio:result6"}}) {
    std::string what = std::to_string(static_cast<int>(k.kind)) + (k.passed ? " won x" : " lost x") +
                       std::to_string(k.times);
    G::gameType = k.kind;
    G::gold = 100;
    G::diamond = 10;
    int queued = QueuedGifts();
    Loot(k.gold, k.diamonds, k.gifts);
    OpenResult(k.passed);
    std::size_t before = Events().size();
    if (k.times == 1) {
      resultMediator().ClickReward();
    } else {
      // Test-mode videos are ready and rewarded at once; the offer the draw made is beside the point.
      (k.times == 3 ? resultMediator().ClickReward3() : resultMediator().ClickReward6());
    }
    EXPECT_DOUBLE_EQ(G::gold, 100 + k.times * k.gold) << what;
    EXPECT_FLOAT_EQ(G::diamond, 10 + (k.passed ? k.times * k.diamonds : 0)) << what;
    EXPECT_EQ(QueuedGifts() - queued, k.passed ? k.times * k.gifts : 0) << what;
    EXPECT_TRUE(G::tempPlaneGift.empty()) << what;
    EXPECT_FALSE(resultMediator().isInit()) << what;
    EXPECT_EQ(resultMediator().rewardTimes(), 3) << what;
    auto events = Events();
    bool reported = k.video.empty();
    for (std::size_t i = before; i < events.size(); ++i) reported |= events[i] == k.video;
    EXPECT_TRUE(reported) << what;
  }
}

// Without a video the video buttons give the no-video toast; with the offer's video missing, the
// button waits disabled with the loading text, and the plain button waits 2.5 s in the gold level.
TEST_F(BattleScreens, AVideoThatIsNotReadyLeavesTheScreenOpen) {
  VideosReady(false);
  G::gameType = LevelType::Gold;
  Loot(300, 0, 0);
  G::gold = 0;
  OpenResult(true);
  bool three = result().btnReward3->object().activeSelf(), six = result().btnReward6->object().activeSelf(),
       share = result().btnShare3->object().activeSelf();
  EXPECT_TRUE(three || six || share);
  if (three) {
    EXPECT_FALSE(result().btnReward3->interactable());
  }
  if (six) {
    EXPECT_FALSE(result().btnReward6->interactable());
  }
  if (three || six) {
    EXPECT_FALSE(result().btnReward->enabled());
    Seconds(3.3);
    EXPECT_TRUE(result().btnReward->enabled());
    EXPECT_FLOAT_EQ(result().img_reward->alpha(), 1);
  }
  resultMediator().ClickReward6();
  EXPECT_TRUE(resultMediator().isInit());
  EXPECT_DOUBLE_EQ(G::gold, 0);
  resultMediator().ClickReward();
  EXPECT_DOUBLE_EQ(G::gold, 300);
}

// A share pays three times once the platform reports its success; a failed one leaves the screen.
TEST_F(BattleScreens, ASuccessfulSharePaysThreeTimes) {
  Loot(200, 0, 0);
  G::gold = 0;
  OpenResult(true);
  resultMediator().ClickShareReward3();
  EXPECT_TRUE(resultMediator().isInit());
  EXPECT_DOUBLE_EQ(G::gold, 0);
  CallbackHandler::ShareSucceseEvent[ShareType::Clearing]();
  EXPECT_DOUBLE_EQ(G::gold, 600);
  EXPECT_FALSE(resultMediator().isInit());
}

// A passed virus level shows the weapon it unlocked and marks it for the new-weapon popup, or the
// next one to come with its level; five open weapons hide the picture.
TEST_F(BattleScreens, APassedVirusLevelShowsTheWeaponItUnlockedOrTheNextOne) {
  G::gameType = LevelType::Virus;
  Loot(10, 0, 0);
  struct Case {
    int level;
    bool unlocked;
    bool picture;
    std::string sprite;
  };
  const auto& weapons = G::WeaponConfig();
  for (const Case& k : {Case{weapons[1].UnLockLevel, true, true, "fupao_2"},
                        Case{weapons[1].UnLockLevel + 1, false, true, "fupao_3"},
                        Case{weapons[4].UnLockLevel, true, false, ""}}) {
    G::IsGetNewWeapon = false;
    G::venomLevelID = k.level;
    OpenResult(true);
    EXPECT_EQ(G::IsGetNewWeapon, k.unlocked) << k.level;
    EXPECT_EQ(result().txt_unlockweapon->object().activeSelf(), k.unlocked) << k.level;
    EXPECT_EQ(result().txt_lockweapon->object().activeSelf(), !k.unlocked) << k.level;
    EXPECT_EQ(result().img_weaponimg->object().activeSelf(), k.picture) << k.level;
    if (k.picture) {
      EXPECT_EQ(result().img_weaponimg->sprite().name, k.sprite) << k.level;
    }
    if (!k.unlocked) {
      EXPECT_EQ(result().txt_lockweapon->text(),
                engine::Format(LanguageConfig::main_goldLock, weapons[2].UnLockLevel));
    }
    EXPECT_EQ(result().txt_VenomTitle->text(), engine::Format(LanguageConfig::result_title, k.level));
    resultMediator().ClickReward();
  }
}

// An endless run shows its distance as the title, raises the stored best and names its band.
TEST_F(BattleScreens, AnEndlessRunShowsItsDistanceAndTheBestOne) {
  G::gameType = LevelType::Endless;
  Loot(10, 0, 0);
  G::endlessBestDistance = 250;
  G::curlevelProgress = 420.4f;
  OpenResult(true);
  EXPECT_EQ(result().txt_title->text(), "420KM");
  EXPECT_TRUE(result().objDistance->activeSelf());
  EXPECT_TRUE(result().objDistanceEff->activeSelf());
  EXPECT_FLOAT_EQ(G::endlessBestDistance, 420.4f);
  EXPECT_EQ(result().txtBestDistance->text(), engine::Format(LanguageConfig::result_best_distance, 420));
  int rate = 0;
  for (const auto& row : G::endlessBestJson())
    if (row.Distance >= 420.4) {
      rate = row.Rate;
      break;
    }
  EXPECT_EQ(result().txtBestTip->text(),
            engine::Format(LanguageConfig::result_best_distance_tip,
                           "<color=#00eaff>" + std::to_string(rate) + "</color>"));
  resultMediator().ClickReward();
}

// Levels 0-4 use backdrop 1, then 2, 3 and 4 five levels each, and 20-24 backdrop 1 again.
TEST_F(BattleScreens, BackdropNumbersFollowTheLevelInFives) {
  for (int level = 0; level < 25; ++level)
    EXPECT_EQ(backdrop::LevelNumber(level), (level / 5) % 4 + 1 == 5 ? 1 : level / 5 % 4 + 1) << level;
  const int expected[25] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 1, 1, 1, 1, 1};
  for (int level = 0; level < 25; ++level) EXPECT_EQ(backdrop::LevelNumber(level), expected[level]) << level;
}

TEST_F(BattleScreens, EachBattleKindPlacesItsBackdrop) {
  struct Case {
    LevelType kind;
    int level;
    int number;
  };
  for (const Case& k : {Case{LevelType::Level, 7, 2}, Case{LevelType::Gold, 0, 4},
                        Case{LevelType::Endless, 0, 6}, Case{LevelType::Level, 23, 1}}) {
    G::gameType = k.kind;
    G::levelID = k.level;
    UIViewManager::Instance().ShowView<BackgroundView>("BG_INIT");
    EXPECT_EQ(backdrop().curID(), k.number);
    BackgroundView& v = *Registered<BackgroundView>();
    ASSERT_NE(v.item, nullptr);
    EXPECT_EQ(v.item->object().name(), "ui_bg_" + std::to_string(k.number) + "(Clone)");
    EXPECT_FALSE(v.item->isPause);
    EXPECT_FLOAT_EQ(v.rootItem->object().transform().localScale.x, backdrop::kZoomFrom);
    Seconds(0.6);
    EXPECT_NEAR(v.rootItem->object().transform().localScale.x, backdrop::kZoomTo, 1e-4);
  }
}

// No stored number: 6; entering level index 10 steps to 2 and stores it, a second battle at the
// same level does not step again; the step goes 2, 4, 6, 2.
TEST_F(BattleScreens, TheVirusBackdropStepsAtEveryFifthLevelOnce) {
  G::gameType = LevelType::Virus;
  G::venomLevelID = 0;
  UIViewManager::Instance().ShowView<BackgroundView>("BG_INIT");
  EXPECT_EQ(backdrop().curID(), 6);
  G::venomLevelID = 10;
  Send("BG_INIT");
  EXPECT_EQ(backdrop().curID(), 2);
  EXPECT_EQ(G::BG_ID(), 2);
  Send("BG_INIT");
  EXPECT_EQ(backdrop().curID(), 2);
  int bg = 2, cur = 11;
  std::vector<int> steps;
  for (int level : {15, 16, 20, 25}) {
    backdrop::VirusStep(level, bg, cur);
    steps.push_back(bg);
  }
  EXPECT_EQ(steps, (std::vector<int>{4, 4, 6, 2}));
}

// A layer below its bottom border comes back at its top border (carrying what it went past), x
// kept; a speed-up runs four times as fast and eases back after 3 s.
TEST_F(BattleScreens, BackdropLayersWrapAndSpeedUp) {
  G::gameType = LevelType::Gold;
  UIViewManager::Instance().ShowView<BackgroundView>("BG_INIT");
  UIBackgroundItem& item = *Registered<BackgroundView>()->item;
  engine::RectTransform& layer = *item.trans[0];
  float speed = item.speeds[0];
  layer.SetAnchoredPosition({12, item.bottomBorder(0) - 1});
  rt.StepFrames(1);
  EXPECT_FLOAT_EQ(layer.anchoredPosition().x, 12);
  EXPECT_NEAR(layer.anchoredPosition().y, item.topBorder(0) - 1 - speed / 60.0f, 1e-3);
  Send("BG_VIEW_SPEEDUP", true);
  EXPECT_FLOAT_EQ(item.speedUp(), 4);
  Seconds(2.9);
  EXPECT_FLOAT_EQ(item.speedUp(), 4);
  Seconds(1.3);
  EXPECT_FLOAT_EQ(item.speedUp(), 1);
  Send("BG_VIEW_SPEEDUP", true);
  Send("BG_VIEW_SPEEDUP", false);
  EXPECT_FLOAT_EQ(item.speedUp(), 1);
  Seconds(3.5);
  EXPECT_FLOAT_EQ(item.speedUp(), 1);
}

}  // namespace
