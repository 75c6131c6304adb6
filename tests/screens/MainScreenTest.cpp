/*
 * Opens the main screen over a built board and compares its widgets, the global data and the
 * notices it sends. A test sets GameGlobalData, then opens the screen or sends a notification that
 * makes it redraw, and reads the result through the view's component. Presses are made by invoking
 * the widgets' own callbacks or the mediator's methods. A recorder added after Open leaves out the
 * notices of the opening itself. A second fixture swaps the assets before the board is built, and
 * the turning model is also tested alone, without the screen.
 */
#include <filesystem>

#include "BoardScreenFixture.h"
#include "core/base/DateTime.h"
#include "core/base/GameUtils.h"
#include "data/GameDataManager.h"
#include "economy/EndlessManager.h"
#include "economy/merge/MergeGiftData.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTargetMgr.h"
#include "economy/merge/OfflineSetting.h"
#include "economy/merge/PlaneMGiftHelper.h"
#include "engine/log/Log.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "engine/settings/DataDir.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/IdleViews.h"
#include "screens/idle/MainViewPlaneRotate.h"
#include "screens/idle/Payment.h"
#include "support/TempDir.h"

namespace {

using G = GameGlobalData;

class MainScreen : public idletest::BoardScreenFixture {
 protected:
  MainScreen() {
    // These values are in place before any test opens the screen. The guide index of -1 keeps the
    // guide closed, so a test that wants the guide sets 0 before it calls Open.
    G::planeID = 1;
    G::unlockID = 1;
    G::NewPlayerGuideIndex = -1;
    G::speedUpRate = 1;
    G::WeaponID = -1;
    Register<MainView>();
    Register<TipView>();
  }

  // Data that a test expects to see right after the opening has to be set before this call; later
  // changes need the matching notification.
  void Open() {
    UIViewManager::Instance().ShowView<TipView>();
    UIViewManager::Instance().ShowView<MainView>("MAIN_VIEW_INIT");
  }
  MainViewComponent& c() { return *Registered<MainView>()->component; }
  MainViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<MainViewMediator>(MainViewMediator::NAME);
  }
  // Reads the object's own flag and not its parents', so a widget inside a hidden panel can still
  // count as on.
  static bool On(engine::Object* o) { return o->activeSelf(); }
  static bool On(engine::Component* c) { return c->object().activeSelf(); }
};

TEST_F(MainScreen, TheInitSequenceStartsWithTheDailyLogin) {
  // Only these two names are recorded, so front() does not prove that the login is the first
  // notice of all.
  auto& rec = Watch({"MAIN_LOGIN", "NEWPLAYERGUIDE_VIEW_SHOW"});
  Open();
  ASSERT_FALSE(rec.notices.empty());
  EXPECT_EQ(rec.notices.front().name(), "MAIN_LOGIN");
  EXPECT_TRUE(On(c().btnBuy));
  EXPECT_FALSE(On(c().btnSale));
  EXPECT_EQ(c().txtGoldName->text(), LanguageConfig::main_goldName);
  EXPECT_EQ(c().btnSignIn->txtContent->text(), LanguageConfig::main_signin);
}

TEST_F(MainScreen, TheBuyButtonShowsTheNextPlaneAndItsPriceTintedByTheBalance) {
  G::gold = 100;  // exactly plane 1's price
  Open();
  EXPECT_EQ(c().btnBuy->imgContent->sprite().name, "plane_1");
  EXPECT_EQ(c().btnBuy->txtContent->text(), GameUtils::FloatToUnit(100));
  EXPECT_EQ(c().btnBuy->txtContent->color(), idle::kPriceBlue);
  // Half a coin below the price of 100 is enough for the other colour, while a balance equal to
  // the price still gets the blue. The button takes the new colour on the notification.
  G::gold = 99.5;
  Send("MAIN_SET_BUY_PLANE_STATUS");
  EXPECT_EQ(c().btnBuy->txtContent->color(), idle::kPriceShort);
}

TEST_F(MainScreen, TheSceneDiscountLowersTheShownPrice) {
  G::sceneBuffBuyCost = 10;
  Open();
  EXPECT_EQ(c().btnBuy->txtContent->text(), GameUtils::FloatToUnit(90));
}

TEST_F(MainScreen, AFullBoardRefusesTheBuyWithTheToast) {
  auto& rec = Watch({"TIP_VIEW_SHOW", "GOLD_UPDATE"});
  G::gold = 1e9;
  Open();
  auto& board = MergeSystem::Instance();
  // The limit of 64 ends the loop should the board never report itself full; the assertion after
  // it then stops the test.
  for (int i = 0; i < 64 && !board.IsFull(); ++i) ASSERT_NE(board.SpawnNewTarget(1), nullptr);
  ASSERT_TRUE(board.IsFull());
  // Drops what the opening and the filling sent, so the counts below belong to the click alone.
  // With 1e9 gold, the lack of a place is the reason left for a refusal.
  rec.notices.clear();
  mediator().ClickBuy();
  ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_notEnoughPlace);
  EXPECT_EQ(rec.Count("GOLD_UPDATE"), 0);
}

// The shipped assets without the plane template, in place before the board is built.
class AssetsWithoutPlanes {
 protected:
  // Links each entry of the real assets except Plane into a temporary directory and makes that the
  // assets root. The old root is kept and is set again in the destructor, whose body runs before
  // the temporary directory is removed.
  AssetsWithoutPlanes() : previous_(engine::res::AssetsRoot()) {
    for (const auto& entry : std::filesystem::directory_iterator(previous_))
      if (entry.path().filename() != "Plane")
        std::filesystem::create_symlink(entry.path(), assets_.path() / entry.path().filename());
    engine::res::SetAssetsRoot(assets_.path());
  }
  ~AssetsWithoutPlanes() { engine::res::SetAssetsRoot(previous_); }

 private:
  std::filesystem::path previous_;
  TempDir assets_;
};

// The order of the bases matters. The assets are swapped before MainScreen's constructors run, so
// the board is built without the plane template, and on the way out the screen is torn down before
// the old root returns.
class MainScreenWithoutPlanes : public AssetsWithoutPlanes, public MainScreen {};

TEST_F(MainScreenWithoutPlanes, APlaneThatCannotBeMadeIsNeitherChargedNorPriced) {
  auto& rec = Watch({"TIP_VIEW_SHOW", "GOLD_UPDATE"});
  G::gold = 1e9;
  Open();
  auto& board = MergeSystem::Instance();
  // A free place is required here, so that the click gets past the full-board refusal and fails
  // while making the plane.
  ASSERT_FALSE(board.IsFull());
  float price = board.GetTargetCost(1);
  rec.notices.clear();
  // Has to exist before the click to catch the line logged by it.
  engine::log::LogCapture log;
  mediator().ClickBuy();
  EXPECT_EQ(rec.Count("GOLD_UPDATE"), 0) << "no plane, no payment";
  EXPECT_DOUBLE_EQ(G::gold, 1e9);
  EXPECT_FLOAT_EQ(board.GetTargetCost(1), price) << "the next price does not grow";
  ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);
  // The player gets the same toast as for a full board, although this board still has free places.
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_notEnoughPlace);
  EXPECT_TRUE(log.Contains("the purchase of plane 1 failed"));
  EXPECT_TRUE(board.targetMgr()->IsEmpty());
}

TEST_F(MainScreen, TheDragOfAPlaneSwapsTheBuyButtonForTheSaleZone) {
  Open();
  Send("MAIN_VIEW_SALE");
  EXPECT_FALSE(On(c().btnBuy));
  EXPECT_TRUE(On(c().btnSale));
  Send("MAIN_VIEW_BUY");
  EXPECT_TRUE(On(c().btnBuy));
  EXPECT_FALSE(On(c().btnSale));
}

// One position of the level strip: index is the level as stored, counted from 0, and the three
// texts are what the labels should show.
struct StripCase {
  int index;
  bool boss;
  bool previousShown;
  std::string previous, current, next;
};

TEST_F(MainScreen, TheLevelStripShowsThePreviousCurrentAndNextLevel) {
  const auto& rows = G::venomModuleLevelConifg();
  int boss = -1, plain = -1;
  // Finds the first boss level and the first plain level in the table. The search starts at 1
  // because index 0 has no previous level and is a case of its own.
  for (int i = 1; i < static_cast<int>(rows.size()); ++i) {
    if (rows[i].Type > 0 && boss < 0) boss = i;
    if (rows[i].Type == 0 && plain < 0) plain = i;
  }
  // A boss of -1 would mean that the table has no boss row. The first level must be plain, since
  // the case for index 0 expects no boss icon.
  ASSERT_GT(boss, 0);
  ASSERT_EQ(rows[0].Type, 0);
  Open();
  // Labels count from 1 and indexes from 0. Index 0 gives "0", "1" and "2" with the previous level
  // hidden. A boss at index 9 would give "9", an empty text with the boss icon on, and "11".
  for (const StripCase& k :
       {StripCase{0, false, false, "0", "1", "2"},
        StripCase{plain, false, true, std::to_string(plain), std::to_string(plain + 1),
                  std::to_string(plain + 2)},
        StripCase{boss, true, true, std::to_string(boss), "", std::to_string(boss + 2)}}) {
    G::venomLevelID = k.index;
    Send("SET_CUR_LEVEL");
    EXPECT_EQ(On(c().objLv1), k.previousShown) << k.index;
    EXPECT_TRUE(On(c().objLv2));
    EXPECT_TRUE(On(c().objLv3));
    EXPECT_EQ(On(c().BossIconObject), k.boss) << k.index;
    EXPECT_EQ(c().txtLevel0->text(), k.previous);
    EXPECT_EQ(c().txtLevel1->text(), k.current);
    EXPECT_EQ(c().txtLevel2->text(), k.next);
  }
}

TEST_F(MainScreen, TheGoldEntryShowsItsLockItsFreeCountOrTheVideo) {
  Open();
  G::venomLevelID = 19;  // shown level 20
  Send("MAIN_VIEW_GOLD_LEVEL_STATE");
  EXPECT_EQ(c().txtGoldLevelFreeCount->text(), engine::Format(LanguageConfig::main_goldLock, 20));
  EXPECT_FALSE(On(c().objAds));
  EXPECT_TRUE(On(c().objLock));

  // One index further the lock is gone: 19 is still locked and 20 is open.
  G::venomLevelID = 20;
  G::goldLevelFreeCount = 2;
  Send("MAIN_VIEW_GOLD_LEVEL_STATE");
  EXPECT_FALSE(On(c().objLock));
  EXPECT_FALSE(On(c().objAds));
  EXPECT_EQ(c().txtGoldLevelFreeCount->text(), "(2/2)");
  EXPECT_FALSE(On(c().txtGoldLevelTime));

  G::goldLevelFreeCount = 0;
  // 3661 seconds are 1 hour, 1 minute and 1 second, shown as 01:01:01. The countdown appears in
  // this state without free entries and was hidden while two were left.
  G::goldLevelCurTime = 3661;
  Send("MAIN_VIEW_GOLD_LEVEL_STATE");
  EXPECT_TRUE(On(c().objAds));
  EXPECT_EQ(c().txtGoldLevelFreeCount->text(), LanguageConfig::common_vedioFree);
  EXPECT_TRUE(On(c().txtGoldLevelTime));
  EXPECT_EQ(c().txtGoldLevelTime->text(), engine::Format(LanguageConfig::main_goldlevel_freeAdd, "01:01:01"));
}

TEST_F(MainScreen, TheEndlessEntryCountsItsFreeEntriesDown) {
  Open();
  G::venomLevelID = 40;
  struct Case {
    int used;
    bool video;
    std::string times;
  };
  // The stored number counts entries used, while the label shows entries left of 2: one used gives
  // (1/2). With both used, the video label takes the place of the count.
  for (const Case& k : {Case{0, false, "(2/2)"}, Case{1, false, "(1/2)"}, Case{2, true, ""}}) {
    G::endlessLevelFreeCount = k.used;
    Send("MAIN_VIEW_ENDLESS_LEVEL_STATE");
    EXPECT_FALSE(On(c().txtEndLevelUnlock));
    EXPECT_EQ(On(c().txtEndLevelADS), k.video) << k.used;
    EXPECT_EQ(On(c().txtEndLevelTimes), !k.video) << k.used;
    if (!k.video) {
      EXPECT_EQ(c().txtEndLevelTimes->text(), k.times);
    }
  }
  // Locked, the entry names the level it opens after, whichever lock applies.
  auto& endless = EndlessManager::Instance();
  // 35 is chosen to differ from the 30 of the other lock, so the text tells which of the two was
  // applied.
  endless.ENDLESS_LEVEL_LOCK = 35;
  for (bool firstEndless : {false, true}) {
    G::isFirstEndless = firstEndless;
    G::venomLevelID = 0;
    Send("MAIN_VIEW_ENDLESS_LEVEL_STATE");
    EXPECT_TRUE(On(c().txtEndLevelUnlock));
    EXPECT_EQ(c().txtEndLevelUnlock->text(), firstEndless ? "35关解锁" : "30关解锁");
  }
}

TEST_F(MainScreen, TheNightPictureShowsFromEightInTheEveningToEightInTheMorningInclusive) {
  struct Case {
    int hour, minute;
    bool night;
  };
  // The rows stand on both sides of each border: 8:00 is still night and 8:01 is day, 19:59 is day
  // and 20:00 is night.
  for (const Case& k : {Case{8, 0, true}, Case{8, 1, false}, Case{19, 59, false}, Case{20, 0, true}}) {
    // The clock is moved before the screen is opened, because the opening picks the picture.
    static_cast<engine::ManualClock&>(rt.clock())
        .Set(DateTime::FromCivil(2026, 12, 31, k.hour, k.minute).SecondsSince1970());
    // Each round starts from fresh managers, so the board and the main view registered earlier are
    // gone and have to be made again before Open.
    ResetManagers();
    BuildBoard();
    Register<MainView>();
    Open();
    EXPECT_EQ(c().imgBg->texture(), k.night ? "scene_rec_2" : "scene_rec_1") << k.hour << ":" << k.minute;
    EXPECT_EQ(On(c().effStart), k.night);
  }
}

TEST_F(MainScreen, TheGuideEndsAtOnceWhenASecondPlaneLevelIsAlreadyUnlocked) {
  auto& rec = Watch({"NEWPLAYERGUIDE_VIEW_SHOW"});
  G::NewPlayerGuideIndex = 0;
  G::unlockID = 2;
  Open();
  EXPECT_EQ(G::NewPlayerGuideIndex, -1);
  EXPECT_EQ(rec.Count("NEWPLAYERGUIDE_VIEW_SHOW"), 0);
}

TEST_F(MainScreen, AFreshGameShowsTheGuide) {
  Register<NewPlayerGuideView>();
  auto& rec = Watch({"NEWPLAYERGUIDE_VIEW_SHOW"});
  // unlockID is still 1 from the fixture, which is what keeps the guide going here. With 2, the
  // opening ends it and sends no show notice.
  G::NewPlayerGuideIndex = 0;
  Open();
  EXPECT_EQ(G::NewPlayerGuideIndex, 0);
  EXPECT_EQ(rec.Count("NEWPLAYERGUIDE_VIEW_SHOW"), 1);
  EXPECT_TRUE(Registered<NewPlayerGuideView>()->IsShow());
}

TEST_F(MainScreen, NoticesShowAndHideTheirDotsAndABodyOfAnotherKindIsIgnored) {
  Open();
  Send("NOTICE_SHOW", NoticeManager::NoticeType::SignIn);
  EXPECT_TRUE(On(c().imgNoticeSignin));
  EXPECT_TRUE(On(c().imgNoticeStorage));
  Send("NOTICE_SHOW", NoticeManager::NoticeType::Map);
  EXPECT_TRUE(On(c().obj_MapNotice));
  // The sign-in notice lights two dots, its own and the storage one, and both go off with it. The
  // map notice is still on at this point, so it does not keep the storage dot lit.
  Send("NOTICE_SHOW_CLOSE", NoticeManager::NoticeType::SignIn);
  EXPECT_FALSE(On(c().imgNoticeSignin));
  EXPECT_FALSE(On(c().imgNoticeStorage));

  engine::log::LogCapture log;
  Send("NOTICE_SHOW", 3);  // the daily-task dot, as a plain int
  EXPECT_FALSE(On(c().imgNoticeDaily));
  EXPECT_TRUE(log.Contains("NOTICE_SHOW"));
  // A double, an int and a string stand in for bodies of the kind each handler expects. They must
  // pass without an exception, and the plane stays 1 and does not become 3.
  Send("UPDATE_AUTO_MERGE_TIME", 12.0);
  Send("MAIN_VIEW_SET_GOLD_FX", 1);
  Send("SET_CUR_PLANE", std::string("3"));
  EXPECT_EQ(G::planeID, 1);
}

TEST_F(MainScreen, TheDrawerSlidesOpenWithTheDimmerAndClosesAgain) {
  Open();
  engine::RectTransform& drawer = *c().trranStorage;
  // The closed drawer stands exactly one width to the left and the open one at 0, so the test does
  // not depend on the width in the template.
  float width = drawer.size().x;
  EXPECT_FLOAT_EQ(drawer.anchoredPosition().x, -width);
  c().btnStorage->btnClick->onClick.Invoke();
  // The dimmer and the close button switch at once, before any frame of the slide has run; only
  // the position needs the 0.4 s.
  EXPECT_TRUE(DimmerOn());
  EXPECT_TRUE(On(c().btnStorageClose));
  Seconds(0.4);
  EXPECT_FLOAT_EQ(drawer.anchoredPosition().x, 0.0f);
  c().btnStorageClose->onClick.Invoke();
  EXPECT_FALSE(DimmerOn());
  EXPECT_FALSE(On(c().btnStorageClose));
  Seconds(0.4);
  EXPECT_FLOAT_EQ(drawer.anchoredPosition().x, -width);
}

TEST_F(MainScreen, ThePressOnTheNormalEntryStartsALevelBattleFromThePressPoint) {
  Open();
  auto& rec = Watch({"GAME_START"});
  engine::PointerEventData press;
  press.position = {540, 900};
  c().eventHandlerStart->ActionPointerDown(press);
  ASSERT_NE(rec.Last<LevelType>("GAME_START"), nullptr);
  EXPECT_EQ(*rec.Last<LevelType>("GAME_START"), LevelType::Level);
  EXPECT_EQ(TestData::clickStartPos, glm::vec2(540, 900));
}

TEST_F(MainScreen, TheGoldEntryDoesNothingAtAllBelowLevelTwentyOne) {
  Open();
  auto& rec = Watch({"GAME_START", "TIP_VIEW_SHOW"});
  // Index 19 is shown level 20, still locked. The two free entries do not help, because the lock
  // counts first.
  G::venomLevelID = 19;
  G::goldLevelFreeCount = 2;
  engine::PointerEventData press;
  press.position = {10, 10};
  c().eventHandlerStartGoldLevel->ActionPointerDown(press);
  EXPECT_TRUE(rec.notices.empty());
  // (0, 0) is the untouched value: a refused press does not even store its point.
  EXPECT_EQ(TestData::clickStartPos, glm::vec2(0, 0));
}

TEST_F(MainScreen, AGoldEntryWithoutFreeEntriesPlaysTheVideoThenStartsATenthOfASecondLater) {
  Open();
  auto& rec = Watch({"GAME_START", "TIP_VIEW_SHOW"});
  G::venomLevelID = 25;
  G::goldLevelFreeCount = 0;
  mediator().StartGoldLevel(nullptr);
  ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);  // no video ready
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_noVedio);

  AdManager::Instance().isTest = true;  // every video ready and watched
  mediator().StartGoldLevel(nullptr);
  // The start does not come in the same call as the video's end. The 0.15 s below are 9 frames,
  // enough to pass the delay of a tenth of a second.
  EXPECT_EQ(rec.Count("GAME_START"), 0);
  Seconds(0.15);
  ASSERT_NE(rec.Last<LevelType>("GAME_START"), nullptr);
  EXPECT_EQ(*rec.Last<LevelType>("GAME_START"), LevelType::Gold);
  // Only the video that was watched counts; the earlier try without a ready video added nothing.
  EXPECT_EQ(G::goldLevelAdsCount, 1);
}

TEST_F(MainScreen, TheEndlessEntryWithBothFreeEntriesUsedStartsAfterTheVideo) {
  Open();
  auto& rec = Watch({"GAME_START"});
  G::venomLevelID = 40;
  G::endlessLevelFreeCount = 2;
  AdManager::Instance().isTest = true;
  c().btnEndLevel->onClick.Invoke();
  Seconds(0.15);
  ASSERT_NE(rec.Last<LevelType>("GAME_START"), nullptr);
  EXPECT_EQ(*rec.Last<LevelType>("GAME_START"), LevelType::Endless);
  // An entry paid for by a video leaves the used free entries at 2 and is counted in its own
  // field.
  EXPECT_EQ(G::endlessLevelFreeCount, 2);
  EXPECT_EQ(G::endlessLevelVideoCount, 1);
}

TEST_F(MainScreen, APendingRewardTipOpensOnceWhenTheBoardIsBack) {
  Register<RewardTipView>();
  Open();
  auto& rec = Watch({"REWARD_TIP_VIEW_INIT"});
  // The three strings belong to one opening. The first notification empties the list, so the
  // second finds nothing to open.
  G::rewardTips = {"1", "40", "VIP 2"};
  Send("MAIN_VIEW_GOLD_LEVEL_STATE");
  Send("MAIN_VIEW_GOLD_LEVEL_STATE");
  EXPECT_EQ(rec.Count("REWARD_TIP_VIEW_INIT"), 1);
  EXPECT_TRUE(G::rewardTips.empty());
  EXPECT_TRUE(Registered<RewardTipView>()->IsShow());
}

TEST_F(MainScreen, TheFreeLuckWheelDoesNotOpenWhenABattleStartedWithinTheSecond) {
  Register<LuckDrawView>();
  Open();
  auto& rec = Watch({"LUCK_DRAW_VIEW_INIT"});
  G::venomLevelID = 15;
  Send("MAIN_VIEW_GOLD_LEVEL_STATE");
  EXPECT_TRUE(On(c().btnLuckyDraw));
  // Set after the wheel's opening was scheduled but before its second is over, so the check has to
  // be made when the delay ends and not when it starts.
  G::inGame = true;
  Seconds(1.1);
  EXPECT_EQ(rec.Count("LUCK_DRAW_VIEW_INIT"), 0);
  G::inGame = false;
  // The blocked attempt did not use up the free opening: the same notification schedules it again,
  // and this time it goes through.
  Send("MAIN_VIEW_GOLD_LEVEL_STATE");
  Seconds(1.1);
  EXPECT_EQ(rec.Count("LUCK_DRAW_VIEW_INIT"), 1);
  EXPECT_TRUE(Registered<LuckDrawView>()->IsShow());
}

TEST_F(MainScreen, TheBattlePlaneIsShownAsATurningModelReplacedOnEveryChange) {
  Open();
  engine::Object* first = mediator().planeModel();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Aircraft_1(Clone)");
  EXPECT_EQ(first->transform().parent(), &UIViewManager::Instance().GetLayerTran(70).object());
  EXPECT_FLOAT_EQ(first->transform().localScale.x, 0.029f);
  EXPECT_EQ(first->layer, 5);
  // The first child turns, not the model's root, so the rotation is read there. It is copied,
  // since the original changes with the frames.
  glm::quat before = first->transform().GetChild(0)->transform().localRotation;
  Seconds(0.5);
  EXPECT_NE(first->transform().GetChild(0)->transform().localRotation, before);

  Send("SET_CUR_PLANE", 3);
  EXPECT_EQ(G::planeID, 3);
  ASSERT_NE(mediator().planeModel(), nullptr);
  EXPECT_EQ(mediator().planeModel()->name(), "Aircraft_3(Clone)");
  // The old model is looked for after one more frame, because a replaced object need not be gone
  // as soon as the notification returns.
  rt.StepFrames(1);
  EXPECT_EQ(UIViewManager::Instance().GetLayerTran(70).object().Find("Aircraft_1(Clone)"), nullptr);
}

TEST_F(MainScreen, TheEarningBuffCountdownHidesWithoutABuff) {
  Open();
  EXPECT_FALSE(On(c().imgEarningTime));
  EXPECT_EQ(c().txtEarning->text(), engine::Format(LanguageConfig::main_earing, 100.0));
  // The speedUpRate of 1 set by the fixture is shown as 100.
  EXPECT_EQ(c().txtSpeed->text(), engine::Format(LanguageConfig::main_speedup, 100.0f));
}

using PlaneRotate = idletest::IdleScreenFixture;

// props is the JSON given to the component; axes and speed are what it should have afterwards.
struct RotateCase {
  const char* props;  // the template entry
  glm::bvec3 axes;
  float speed;
};

// The model's turn: on its flagged axes the game time since the start times the speed, in radians.
TEST_F(PlaneRotate, TurnsOnItsFlaggedAxesByTheGameTime) {
  // The component is made and filled through the registry, so the test covers the reading of its
  // JSON entry as well as the turn.
  const auto* type = engine::res::ComponentRegistry::Instance().Find("MainViewPlaneRotate");
  ASSERT_NE(type, nullptr);
  // The first row names no setting and so checks the defaults: the z axis at speed 1.1. The second
  // has to switch z off itself, because a setting that is left out keeps its default.
  for (const RotateCase& k :
       {RotateCase{R"({"type": "MainViewPlaneRotate"})", {false, false, true}, 1.1f},
        RotateCase{R"({"m_speed": 2, "m_x": true, "m_z": false})", {true, false, false}, 2.0f}}) {
    SCOPED_TRACE(k.props);
    engine::Object& model = engine::Object::Create("model");
    auto& turn = static_cast<MainViewPlaneRotate&>(type->create(model));
    type->apply(turn, nlohmann::json::parse(k.props));
    EXPECT_FALSE(turn.isTurning()) << "until its first frame";
    rt.StepFrames(30);
    EXPECT_TRUE(turn.isTurning());
    // Half a second at speed 1.1 gives 0.55 radians, about 31.5 degrees. The time is that of the
    // whole run, so the model of the second row does not begin at angle zero.
    float degrees = glm::degrees(static_cast<float>(rt.time().time()) * k.speed);
    glm::quat expected = engine::Transform::FromEuler(
        {k.axes.x ? degrees : 0.0f, k.axes.y ? degrees : 0.0f, k.axes.z ? degrees : 0.0f});
    glm::quat actual = model.transform().localRotation;
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
    model.scene().Destroy(model);
    rt.StepFrames(1);
  }
  // A misspelt key has to throw, so that a typing error in a template does not pass as a default
  // value.
  EXPECT_THROW(type->apply(engine::Object::Create("typo").AddComponent<MainViewPlaneRotate>(),
                           nlohmann::json::parse(R"({"m_sped": 2})")),
               std::exception);
}

}  // namespace

namespace {

TEST_F(MainScreen, TheSpeedUpControlOpensTheSpeedUpPopup) {
  Register<SpeedUpView>();
  Open();
  ASSERT_NE(c().btnSpeedAdd, nullptr);
  // Asks for the parents' flags too, so the button must really be on screen and not merely
  // switched on itself.
  EXPECT_TRUE(c().btnSpeedAdd->object().activeInHierarchy());
  c().btnSpeedAdd->onClick.Invoke();
  EXPECT_TRUE(Registered<SpeedUpView>()->IsShow());
  auto* popup =
      ApplicationFacade::Instance().RetrieveMediator<SpeedUpViewMediator>(SpeedUpViewMediator::NAME);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isInit());
}

TEST_F(MainScreen, TheSceneButtonOpensTheSceneShop) {
  // The shop is registered before the click, as the button opens a view that the screen manager
  // already knows.
  Register<SceneView>();
  Open();
  c().btnScene->btnClick->onClick.Invoke();
  EXPECT_TRUE(Registered<SceneView>()->IsShow());
  auto* shop = ApplicationFacade::Instance().RetrieveMediator<SceneViewMediator>(SceneViewMediator::NAME);
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->list().empty()) << "its cells are built on opening";
}

}  // namespace
