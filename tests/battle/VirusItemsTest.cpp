// The virus battle's pickups, drops and floating coins: touching, merging with a running kind, the
// life time, pause and resume, the icon on the display, the drop counts and the coins' pay.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/common/CoinManager.h"
#include "battle/common/ItemDropManager.h"
#include "battle/virus/GameItemManager.h"
#include "battle/virus/ItemTest.h"
#include "battle/virus/VenomFloatGold.h"
#include "battle/virus/VirusItems.h"
#include "core/LanguageConfig.h"
#include "core/pool/BehviourObjectPoolMgr.h"
#include "core/widgets/UIItemIconRenderer.h"
#include "core/widgets/WidgetTypes.h"
#include "engine/mvc/Mediator.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/Templates.h"
#include "engine/scene/Scene.h"

namespace battle_test {
namespace {

using Type = CoinManager::ItemType;

// What the pickups and coins announce.
class ItemRecorder : public engine::mvc::Mediator {
 public:
  // The name passed here is the key TearDown removes the recorder by, so the two strings have to
  // change together.
  ItemRecorder() : Mediator("VirusItemsTestRecorder") {}
  std::vector<std::string> ListNotificationInterests() const override {
    return {"BATTLE_GAIN_ITEM", "TEMP_GOLD_ADD"};
  }
  // Both announcements arrive here, and whatever is not BATTLE_GAIN_ITEM is read as a coin's gold.
  // Another name added to the interests therefore needs its own branch. A payload for which As
  // yields null is not recorded, so it shows up as a missing entry in the size checks.
  void HandleNotification(const engine::mvc::Notification& n) override {
    if (n.name() == "BATTLE_GAIN_ITEM") {
      if (auto* item = n.As<ItemBase*>()) gained.push_back(*item);
    } else if (auto* g = n.As<double>()) {
      gold.push_back(*g);
    }
  }
  // Plain pointers to pickups that their pool goes on reusing. Compare the addresses, but don't
  // expect an entry to keep the state it had when it was announced.
  std::vector<ItemBase*> gained;
  std::vector<double> gold;
};

class VirusItems : public BattleFixture {
 protected:
  // Prepares a running game with a living plane, since a pickup ignores touches in any other
  // state. The base set-up comes first because the plane is created under its layer75.
  void SetUp() override {
    BattleFixture::SetUp();
    UIViewManager::Instance().SpawnLayer(120, 120, UIViewManager::Type::Sprite);
    auto rec = std::make_unique<ItemRecorder>();
    // The pointer is taken before the move on the next line, which hands the recorder to the
    // facade and leaves rec empty.
    recorder = rec.get();
    ApplicationFacade::Instance().RegisterMediator(std::move(rec));
    G::GameState = GameState::Gaming;
    G::isDie = false;
    // A stand-in for the plane: its trigger, tagged as the plane's, far from where pickups drift.
    plane = &engine::Object::Create("plane", &layer75->object());
    // At x = 100 the plane is out of reach of the drops, which start within 2 units of the centre,
    // so a pickup is taken only when Touch brings the plane to it.
    plane->transform().localPosition = {100, -50, 0};
    auto& c = plane->AddComponent<engine::Collider2D>();
    c.SetTrigger(true);
    c.SetTag("Plane");
    c.SetLayer(8);
    c.SetBox({0.6f, 0.8f});
  }
  // BoardGoldPerSecond and TestNum are static and would carry over into the next test, so they are
  // put back here, even after a test that stopped at a failed ASSERT.
  void TearDown() override {
    ApplicationFacade::Instance().RemoveMediator("VirusItemsTestRecorder");
    VenomFloatGold::BoardGoldPerSecond = nullptr;
    ItemDropManager::TestNum = 0;
    BattleFixture::TearDown();
  }

  // A pickup drifting from the middle of the screen (away from the plane).
  ItemBase* Drop(Type type, glm::vec2 at = {0, 3}) {
    // The last argument false makes it a virus's drop, true the plane's own. The result is null
    // for a kind that cannot spawn.
    return CoinManager::Instance().Sqawn(at, type, {0, 1}, false);
  }
  // The plane flies onto the pickup and takes it on the next contact pass.
  void Touch(ItemBase* item) {
    // The plane stays for exactly one frame and then goes back, so later drops are not taken by
    // accident. That frame also counts towards the life and effect times, which is why the step
    // counts in the tests often stop one short of a full second.
    plane->transform().localPosition = item->transform().localPosition;
    Step();
    plane->transform().localPosition = {100, -50, 0};
  }
  int InEffect() const { return static_cast<int>(PlayerManager::Instance().ItemsInEffect.size()); }

  ItemRecorder* recorder = nullptr;
  engine::Object* plane = nullptr;
};

TEST_F(VirusItems, ATouchedPickupWorksSixSecondsAndShowsOneIcon) {
  ItemBase* item = Drop(Type::WeakenVenom);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isDrifting());
  Touch(item);
  EXPECT_TRUE(item->isAffectingPlayer());
  EXPECT_FALSE(item->object().activeSelf()) << "the taken pickup hides";
  EXPECT_FLOAT_EQ(G::WeakenVenomSpeedFactor, 0.2f);
  ASSERT_EQ(recorder->gained.size(), 1u);
  EXPECT_EQ(recorder->gained[0], item);
  EXPECT_EQ(InEffect(), 1);

  auto* icon =
      engine::res::InstantiateAs<UIItemIconRenderer>("VenomUI/ui_battleview_itemicon", &layer75->object());
  ASSERT_NE(icon, nullptr);
  // SetItem makes the icon listen to the pickup's events, and that is how the time-out further
  // down can remove it.
  icon->SetItem(*item);
  EXPECT_EQ(icon->nameTxt->text(), LanguageConfig::item_WeakenVenom);
  EXPECT_EQ(icon->Icon->sprite().name, "venom_item_1");

  // At 60 frames a second, 6 s is 360 frames. 359 stops just short of that and the next two go
  // just past it, which leaves one frame of tolerance for summed frame times.
  Step(359);
  EXPECT_FLOAT_EQ(G::WeakenVenomSpeedFactor, 0.2f) << "still working just before 6 s";
  // Finding the icon by this name now is what gives the null result after the time-out its
  // meaning; a misspelt name would give null both times.
  EXPECT_NE(layer75->object().FindChild("ui_battleview_itemicon(Clone)"), nullptr);
  Step(2);
  EXPECT_FLOAT_EQ(G::WeakenVenomSpeedFactor, 1.0f) << "undone after 6 s";
  EXPECT_EQ(InEffect(), 0);
  EXPECT_TRUE(item->IsDirty()) << "back in its pool";
  EXPECT_EQ(layer75->object().FindChild("ui_battleview_itemicon(Clone)"), nullptr)
      << "the icon went at the time-out";
}

TEST_F(VirusItems, ASecondPickupOfARunningKindRestartsItsTime) {
  ItemBase* first = Drop(Type::FastFireRate);
  Touch(first);
  ASSERT_TRUE(first->isAffectingPlayer());
  Step(240);  // 4 s into the effect
  ItemBase* second = Drop(Type::FastFireRate, {2, 3});
  ASSERT_NE(second, first) << "the first is still in play, so the pool made another";
  Touch(second);
  EXPECT_TRUE(second->IsDirty()) << "merged into the running one and cleaned at once";
  EXPECT_EQ(recorder->gained.size(), 1u) << "no second icon";
  EXPECT_EQ(InEffect(), 1);
  EXPECT_FLOAT_EQ(G::Addfirespeed, 50);
  // 355 frames is about 5.9 s after the second touch but about 9.9 s after the first. The effect
  // can still be running here only if the second touch restarted its clock.
  Step(355);  // 6 s after the second touch, less a few frames
  EXPECT_TRUE(first->isAffectingPlayer()) << "the time started over at the second touch";
  Step(10);
  EXPECT_FALSE(first->isAffectingPlayer());
  EXPECT_FLOAT_EQ(G::Addfirespeed, 0);
  EXPECT_FLOAT_EQ(G::Bullettimes, 1);
}

TEST_F(VirusItems, AnUntouchedPickupBlinksAndLeavesAfterTenSeconds) {
  ItemBase* item = Drop(Type::EnhanceBulletDamage);
  glm::vec3 start = item->transform().localPosition;
  Step(60);
  // 60 frames are one second, so the distance covered equals the speed. The tolerance of 0.05 is a
  // little more than one frame's travel, 2.5 / 60 = 0.042.
  EXPECT_NEAR(glm::distance(item->transform().localPosition, start), 2.5f, 0.05f) << "2.5 units a second";
  EXPECT_LT(item->transform().localPosition.y, start.y) << "a helpful drop heads down the screen";
  // 60 + 359 = 419 frames, one short of the 7 s at which the last 3 s begin. The loop adds 180 to
  // make 599, one short of 10 s, and the final two frames cross it.
  Step(6 * 60 - 1);
  EXPECT_TRUE(item->iconShown()) << "no blinking before the last 3 s";
  int hidden = 0;
  for (int i = 0; i < 3 * 60; ++i) {
    Step();
    // The negated flag adds 1 for a frame with the icon hidden and 0 otherwise.
    hidden += !item->iconShown();
  }
  EXPECT_GT(hidden, 60) << "it blinks through the last 3 s";
  EXPECT_FALSE(item->IsDirty()) << "still drifting just before 10 s";
  Step(2);
  EXPECT_TRUE(item->IsDirty());
  EXPECT_EQ(InEffect(), 0);
  // The drop stays listed in this string although it was never taken.
  EXPECT_EQ(G::GetDropItemsInGame, "3,");
}

TEST_F(VirusItems, PauseStopsDriftAndBothTimesWhichThenGoOn) {
  ItemBase* drifting = Drop(Type::CoinBullet);
  // Dropped two units to the side, so that touching it does not take the drifting one as well.
  ItemBase* working = Drop(Type::ItemWingman, {-2, 3});
  Touch(working);
  ASSERT_TRUE(working->isAffectingPlayer());
  EXPECT_EQ(working->IconKindOf(), ItemIconSource::IconKind::Shield) << "type 8 is the shield";
  Step(119);  // 2 s in
  GameItemManager::Instance().PauseAllItems();
  glm::vec3 at = drifting->transform().localPosition;
  // 2 s played plus these 5 s would exceed the effect's 6 s, so a clock that ran on during the
  // pause would have ended the effect by now.
  Step(5 * 60);
  EXPECT_EQ(drifting->transform().localPosition, at) << "nothing moves while paused";
  EXPECT_TRUE(working->isAffectingPlayer());
  EXPECT_FALSE(drifting->IsDirty());
  GameItemManager::Instance().ContinueAllItems();
  // The effect has had 119 frames before the pause and gets 230 here, 349 of its 360; the next 20
  // finish it.
  Step(4 * 60 - 10);
  EXPECT_TRUE(working->isAffectingPlayer()) << "the effect resumes where it stopped";
  Step(20);
  EXPECT_FALSE(working->isAffectingPlayer());
  // The drifting pickup has lived 120 + 230 + 20 frames outside the pause. These 220 bring it to
  // 590 of its 600, and the last 20 take it past the end.
  Step(3 * 60 + 40);  // 8 s of life after the pause, less a few frames
  EXPECT_FALSE(drifting->IsDirty());
  Step(20);
  EXPECT_TRUE(drifting->IsDirty()) << "the life time resumed where it stopped";
}

TEST_F(VirusItems, CleaningAWorkingPickupUndoesItsEffect) {
  ItemBase* item = Drop(Type::CoinBullet);
  Touch(item);
  ASSERT_TRUE(G::IsPlayerCoinBullet);
  // Cleaning has to end a running effect as well as recycle the pickup, or the coin-bullet flag
  // would stay on with nothing left to time it out.
  GameItemManager::Instance().CleanAllItems();
  EXPECT_FALSE(G::IsPlayerCoinBullet);
  EXPECT_EQ(InEffect(), 0);
}

TEST_F(VirusItems, ATouchIsIgnoredWhileThePlaneIsDeadOrTheGameNotRunning) {
  // Each case breaks just one of the two conditions, so a check that tested only the dead plane or
  // only the game state would fail one of them.
  for (auto [dead, state] : {std::pair{true, GameState::Gaming}, std::pair{false, GameState::Pause}}) {
    G::isDie = dead;
    G::GameState = state;
    ItemBase* item = Drop(Type::WeakenVenom);
    Touch(item);
    EXPECT_TRUE(item->isDrifting()) << dead;
    EXPECT_TRUE(recorder->gained.empty());
  }
}

TEST_F(VirusItems, TheIconAndItsPickupLetGoOfEachOther) {
  // The icon goes first: the pickup no longer calls it.
  ItemBase* item = Drop(Type::WeakenVenom);
  Touch(item);
  auto* icon =
      engine::res::InstantiateAs<UIItemIconRenderer>("VenomUI/ui_battleview_itemicon", &layer75->object());
  icon->SetItem(*item);
  EXPECT_EQ(item->EventItemTimeOut.count(), 1u);
  icon->object().scene().Destroy(icon->object());
  // The listeners are counted one frame after the destroy call, once the icon's removal has gone
  // through.
  Step();
  EXPECT_EQ(item->EventItemTimeOut.count(), 0u);
  EXPECT_EQ(item->EventItemCountDownUpdate.count(), 0u);
  // Lets the effect run out with no icon attached, so the time-out is raised with an empty
  // listener list.
  Step(6 * 60);
  EXPECT_FALSE(item->isAffectingPlayer());

  // The pickup goes first (its pool destroyed): the icon goes with it.
  ItemBase* other = Drop(Type::EnhanceBulletDamage);
  Touch(other);
  auto* icon2 =
      engine::res::InstantiateAs<UIItemIconRenderer>("VenomUI/ui_battleview_itemicon", &layer75->object());
  icon2->SetItem(*other);
  // This takes away the pool that owns the pickup, so `other` must not be used from here on.
  GameItemManager::Instance().Destroy(ResourcePath::ITEM_ENHANCED_BULLET_DAMAGE);
  Step(2);
  EXPECT_EQ(layer75->object().FindChild("ui_battleview_itemicon(Clone)"), nullptr);
}

TEST_F(VirusItems, APooledIconGoesBackToItsPoolAndServesTheNextPickup) {
  auto& row = engine::Object::Create("icons", &layer75->object());
  auto& pools = BehviourObjectPoolMgr::Instance();
  pools.RegisterPool<UIItemIconRenderer>(
      std::make_unique<BehviourObjectPool<UIItemIconRenderer>>("VenomUI/ui_battleview_itemicon", &row),
      PoolLife::Battle);
  auto* pool = pools.GetPool<UIItemIconRenderer>();
  pool->Warm(2);
  EXPECT_EQ(pool->Count(), 2);
  EXPECT_EQ(row.transform().childCount(), 2u) << "the resting icons wait under their row";
  EXPECT_FALSE(row.transform().GetChild(0)->activeSelf());

  ItemBase* item = Drop(Type::WeakenVenom);
  Touch(item);
  UIItemIconRenderer* icon = pools.Get<UIItemIconRenderer>().get();
  ASSERT_NE(icon, nullptr);
  // Decides what the time-out does with the icon. With the flag set it goes back to its pool;
  // without it, as in the first test, the icon object is removed.
  icon->returnsToPool = true;
  icon->object().SetActive(true);
  icon->SetItem(*item);
  Step(6 * 60 + 1);
  EXPECT_FALSE(item->isAffectingPlayer());
  EXPECT_TRUE(icon->isRecycled) << "back in its pool at the time-out";
  EXPECT_FALSE(icon->object().activeSelf());
  EXPECT_FALSE(icon->object().IsPendingDestroy());
  EXPECT_EQ(item->EventItemTimeOut.count(), 0u);
  EXPECT_EQ(pool->Count(), 2);
  // Ends the icon a second time while it is already recycled. The pool's count has to stay at 2
  // and not take the same icon in again.
  icon->ItemTimeOut();  // a second end changes nothing
  EXPECT_EQ(pool->Count(), 2);

  ItemBase* next = Drop(Type::EnhanceBulletDamage);
  Touch(next);
  EXPECT_EQ(pools.Get<UIItemIconRenderer>().get(), icon) << "the last one back serves first";
  EXPECT_EQ(row.transform().childCount(), 2u) << "no icon was made";

  // Of the two icons one is still lent out, so just one is resting and can be released.
  EXPECT_EQ(pools.ReleaseBattleResting(), 1) << "the battle's end lets the resting one go";
}

TEST_F(VirusItems, WarmedPickupsRestFreeAndServeTheDrops) {
  auto& items = GameItemManager::Instance();
  items.Warm(ResourcePath::ITEM_WEAKEN_VENOM, ResourcePath::ITEM_WEAKEN_VENOM, 3);
  // The pointer is kept for the whole test and reads the live pool, not a snapshot: the same
  // pointer later reports 4.
  const GameItemManager::List* list = items.PoolOf(ResourcePath::ITEM_WEAKEN_VENOM);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 3u);
  for (const auto& h : *list) {
    EXPECT_TRUE(h->IsDirty()) << "free for a drop";
    EXPECT_FALSE(h->object().activeSelf());
  }
  items.Warm(ResourcePath::ITEM_WEAKEN_VENOM, ResourcePath::ITEM_WEAKEN_VENOM, 2);
  EXPECT_EQ(list->size(), 3u) << "a pool that holds enough is left alone";
  // No frame passes between these drops, so all three are in play together and each needs a pickup
  // of its own. The fourth drop then finds none free and the pool grows.
  for (int i = 0; i < 3; ++i) EXPECT_NE(Drop(Type::WeakenVenom), nullptr);
  EXPECT_EQ(list->size(), 3u) << "the drops took the warmed pickups";
  EXPECT_NE(Drop(Type::WeakenVenom), nullptr);
  EXPECT_EQ(list->size(), 4u);
}

TEST_F(VirusItems, OnlyTheEightKindsSpawn) {
  EXPECT_EQ(CoinManager::Instance().Sqawn({0, 0}, Type::ITEM_INDEX, {0, 1}, false), nullptr);
  EXPECT_EQ(CoinManager::Instance().Sqawn({0, 0}, Type::COUNT, {0, 1}, false), nullptr);
  EXPECT_EQ(CoinManager::Instance().Sqawn({0, 0}, Type::NONE, {0, 1}, false), nullptr);
  struct Case {
    Type type;
    const char* cls;
    float vy;  // the drift's vertical sign for a virus's drop
  };
  for (Case c :
       {Case{Type::WeakenVenom, "ItemWeakenVenom", -1}, Case{Type::FastFireRate, "ItemFastFireRate", -1},
        Case{Type::EnhanceBulletDamage, "ItemEnhanceBulletDamage", -1},
        Case{Type::CoinBullet, "ItemCoinBullet", -1}, Case{Type::SlowPlayer, "ItemSlowPlayer", 1},
        Case{Type::EnhanceVenom, "ItemEnhanceVenom", 1}, Case{Type::ExpandVenom, "ItemExpandVenom", 1},
        Case{Type::ItemWingman, "ItemShield", 1}}) {
    // A unit vector with both parts non-zero, so that a changed sign can be seen in either. With
    // the {0, 1} used elsewhere, mirroring the horizontal part would not show.
    ItemBase* item = CoinManager::Instance().Sqawn({0, 0}, c.type, {0.6f, 0.8f}, false);
    ASSERT_NE(item, nullptr) << c.cls;
    // ItemWingman is the kind whose name differs from its class: it spawns an ItemShield.
    EXPECT_EQ(item->TypeName(), c.cls);
    EXPECT_NEAR(glm::length(item->velocity()), 2.5f, 1e-5f);
    EXPECT_LT(item->velocity().x, 0) << c.cls << ": the horizontal part is mirrored";
    // The product is positive only if the drift has the expected sign; a drift with no vertical
    // part fails too.
    EXPECT_GT(item->velocity().y * c.vy, 0) << c.cls;
  }
}

TEST_F(VirusItems, ThePlanesDropsFallAtMostSixtyDegreesOffStraightDown) {
  for (int i = 0; i < 20; ++i) {
    ItemBase* item = CoinManager::Instance().Sqawn({0, 0}, Type::WeakenVenom, {0, 1}, true);
    glm::vec3 v = item->velocity();
    EXPECT_NEAR(glm::length(v), 2.5f, 1e-5f);
    // At 60 degrees the downward speed is 2.5 x 0.5 = 1.25, so each drop has to fall at 1.25 or
    // faster, up to 2.5 for straight down.
    EXPECT_GE(-v.y, 2.5f * std::cos(glm::radians(60.0f)) - 1e-4f);
  }
}

TEST_F(VirusItems, ABossSkillItemWorksForItsSkillTime) {
  // Spawned straight from its pool instead of through Sqawn, since BossSkill starts the effect
  // without a drift or a touch.
  auto* skill = GameItemManager::Instance().Spawn<ItemExpandVenom>(ResourcePath::ITEM_EXPAND_VENOM,
                                                                   ResourcePath::ITEM_EXPAND_VENOM);
  ASSERT_NE(skill, nullptr);
  int raised = 0;
  // The event is static while the listener refers to the local `raised`, so it must be removed
  // before the test returns. Use only EXPECT between here and the removal: a failed ASSERT would
  // leave early and keep a listener to a dead variable.
  auto id = ItemExpandVenom::EventOnGetExpandVenomItem.AddListener([&] { ++raised; });
  skill->BossSkill();
  EXPECT_FLOAT_EQ(G::ExpandVenomScaleFactor, 1.5f);
  EXPECT_EQ(recorder->gained.size(), 1u);
  // 238 frames is just under the skill's 4 s, and three more make 241, just over. A touched pickup
  // works for 6 s instead.
  Step(4 * 60 - 2);
  EXPECT_FLOAT_EQ(G::ExpandVenomScaleFactor, 1.5f);
  Step(3);
  EXPECT_FLOAT_EQ(G::ExpandVenomScaleFactor, 1.0f);
  EXPECT_EQ(raised, 2) << "on growth and on its end";
  ItemExpandVenom::EventOnGetExpandVenomItem.RemoveListener(id);
}

TEST_F(VirusItems, DropCountsFollowTheRowAndTheFailuresInARow) {
  const auto& row = G::venomModuleLevelConifg().front();
  // levelFailCount -> extra pickups per round
  for (auto [fails, extra] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 2}, {7, 2}}) {
    G::levelFailCount = fails;
    EXPECT_EQ(ItemDropManager::Instance().DropItemCount(1), row.ItemsDropNum1 + extra) << fails;
    EXPECT_EQ(ItemDropManager::Instance().DropItemCount(2), row.ItemsDropNum2 + extra) << fails;
    EXPECT_EQ(ItemDropManager::Instance().DropItemCount(3), row.ItemsDropNum3 + extra) << fails;
    EXPECT_EQ(ItemDropManager::Instance().DropItemCount(0), row.ItemsDropNum1 + extra)
        << "other index: round 1";
  }
  G::levelFailCount = 0;
  // The failures are back at 0, so the 3 extra pickups can come only from TestNum.
  ItemDropManager::TestNum = 3;
  EXPECT_EQ(ItemDropManager::Instance().DropItemCount(2), row.ItemsDropNum2 + 3);
}

TEST_F(VirusItems, DropWeightsKeepOnlyTheHelpfulKindsInACopy) {
  // Writes nine distinct weights into the loaded table itself, so the result shows which places
  // were kept and the last check can tell whether the table was altered.
  auto& row = const_cast<VenomModuleLevelStruct&>(G::venomModuleLevelConifg().front());
  row.ItemsDropWeight = {10, 20, 30, 40, 50, 60, 70, 80, 90};
  std::vector<int> w = ItemDropManager::Instance().DropItemWeight();
  // Unwanted kinds are set to 0 rather than removed, so the places still match the kinds: the 80
  // for kind 8 stays at index 7.
  EXPECT_EQ(w, (std::vector<int>{10, 20, 30, 40, 0, 0, 0, 80, 0}));
  EXPECT_EQ(row.ItemsDropWeight[4], 50) << "the loaded row keeps its weights";
}

TEST_F(VirusItems, PastTheLastRowTheLastRowCounts) {
  const auto& rows = G::venomModuleLevelConifg();
  G::venomLevelID = static_cast<int>(rows.size());
  G::maxVenomLevel = 2;
  // Compares addresses, so CurrentRow has to return the table's own last element and not a copy of
  // it.
  EXPECT_EQ(ItemDropManager::CurrentRow(), &rows.back());
  EXPECT_EQ(ItemDropManager::Instance().DropItemCount(3), rows.back().ItemsDropNum3);
}

TEST_F(VirusItems, NoTestDropWithoutAnItemTestInTheScene) {
  EXPECT_EQ(ItemTest::Pick(10), Type::NONE);
  engine::Object& o = engine::Object::Create("ItemTest", &layer75->object());
  auto& test = o.AddComponent<ItemTest>();
  test.TestItem = Type::CoinBullet;
  // Level 3 is accepted and level 2 is not, so the lower limit counts as allowed.
  EXPECT_EQ(ItemTest::Pick(3), Type::CoinBullet);
  EXPECT_EQ(ItemTest::Pick(2), Type::NONE) << "below MinVenomLevel";
  test.TestItem = Type::COUNT;
  EXPECT_EQ(ItemTest::Pick(5), Type::NONE) << "only kinds 1 to 8";
  o.scene().Destroy(o);
  Step();
  // The destroyed component has to clear this static pointer, because Pick goes on being called
  // without one in the scene.
  EXPECT_EQ(ItemTest::Instance, nullptr);
  EXPECT_EQ(ItemTest::Pick(10), Type::NONE);
}

// g = (float)GetGamingGoldValue(1) x count x 0.45; half while coin bullets are on, counted on arrival.
TEST_F(VirusItems, FloatingCoinsPayOnArrival) {
  // A fixed income makes the pay predictable: 2 x 1 x 0.45 = 0.9 for a coin, and 0.45 with coin
  // bullets on.
  VenomFloatGold::BoardGoldPerSecond = [] { return 2.0; };  // one plane 1 on the board
  G::unlockID = 1;
  CoinManager::CoinRecoverPos = {-4, 8, 0};
  struct Case {
    bool coinBullet;
    int coins;    // coins spawned for a fan of 5
    double each;  // gold per coin
  };
  // Coin bullets triple the coins and halve each one, so a fan of 5 pays 15 x 0.45 = 6.75 instead
  // of 5 x 0.9 = 4.5.
  for (Case c : {Case{false, 5, 0.9f}, Case{true, 15, 0.45f}}) {
    recorder->gold.clear();
    G::goldGainCount = 0;
    G::IsPlayerCoinBullet = c.coinBullet;
    CoinManager::Instance().SpawnFloatCoin(5, {0, -3, 0}, 60);
    Step(10);
    EXPECT_TRUE(recorder->gold.empty()) << "nothing is paid in flight";
    Step(3 * 60);
    EXPECT_EQ(G::goldGainCount, c.coins);
    ASSERT_EQ(static_cast<int>(recorder->gold.size()), c.coins);
    for (double g : recorder->gold) EXPECT_NEAR(g, c.each, 1e-6);
  }
  G::IsPlayerCoinBullet = false;
  G::goldGainCount = 0;
  recorder->gold.clear();
  CoinManager::Instance().SpawnCoinBulletCoin(0, {1, 1, 0});
  // Money 2 gives one coin worth twice the normal pay, 1.8, and not two coins.
  CoinManager::Instance().SpawnCoinBulletCoin(2, {1, 1, 0});
  Step(60);
  ASSERT_EQ(recorder->gold.size(), 1u) << "money 0 spawns nothing";
  EXPECT_NEAR(recorder->gold[0], 2 * 0.9, 1e-6);
  // 105 coins of a won first level: the loot the issue computes.
  double sum = 0;
  for (int i = 0; i < 105; ++i) sum += VenomFloatGold::CoinGold(1);
  // 105 x 0.9 = 94.5; the tolerance is wider than for one coin because rounding errors add up over
  // the sum.
  EXPECT_NEAR(sum, 94.5, 1e-4);
}

TEST_F(VirusItems, WarmedCoinPoolsServeAPeakWithoutGrowingAndPayNothingWhileWarming) {
  VenomFloatGold::BoardGoldPerSecond = [] { return 2.0; };
  G::goldGainCount = 0;
  // A path that has no pool yet gives null, which is counted as size 0.
  auto size = [](const char* path) {
    const auto* list = GameItemManager::Instance().PoolOf(path);
    return list ? list->size() : 0u;
  };
  // Sized for the peak below: two fans of 7 animated coins make 14, and ten fans of 3 plain ones
  // make 30.
  CoinManager::Instance().WarmCoins(14, 30);
  Step();
  EXPECT_EQ(size(ResourcePath::FLOATCOIN), 14u);
  EXPECT_EQ(size(ResourcePath::NoAnimCoin), 30u);
  EXPECT_EQ(G::goldGainCount, 0);
  EXPECT_TRUE(recorder->gold.empty());
  for (const char* path : {ResourcePath::FLOATCOIN, ResourcePath::NoAnimCoin})
    for (const auto& h : *GameItemManager::Instance().PoolOf(path))
      EXPECT_TRUE(h.get() && h.get()->IsDirty()) << path;

  // Two fans of 7, then ten fans of 3 unanimated coins, all in flight at once: no new coin.
  CoinManager::Instance().SpawnFloatCoin(7, {0, -3, 0}, 60);
  CoinManager::Instance().SpawnFloatCoin(7, {1, -3, 0}, 60);
  G::IsPlayerCoinBullet = true;
  // With coin bullets on, a fan of 1 becomes 3 coins from the plain pool. No frame passes between
  // the spawns, so no coin can land and be used twice.
  for (int i = 0; i < 10; ++i) CoinManager::Instance().SpawnFloatCoin(1, {0, -2, 0}, 60);
  G::IsPlayerCoinBullet = false;
  EXPECT_EQ(size(ResourcePath::FLOATCOIN), 14u);
  EXPECT_EQ(size(ResourcePath::NoAnimCoin), 30u);
  Step(3 * 60);
  // All 14 + 30 coins have arrived, and none was counted during warming.
  EXPECT_EQ(G::goldGainCount, 44);
  // Warming again to fewer keeps what is pooled.
  CoinManager::Instance().WarmCoins(4, 4);
  EXPECT_EQ(size(ResourcePath::FLOATCOIN), 14u);
  EXPECT_EQ(CoinManager::MostFanCoins(3), 21);
  // 3 x 25 = 75 plain coins.
  EXPECT_EQ(CoinManager::MostPlainCoins(3), 3 * (21 + 4));
}

TEST_F(VirusItems, CoinsAreNotPausedWithThePickups) {
  VenomFloatGold::BoardGoldPerSecond = [] { return 2.0; };
  CoinManager::Instance().SpawnFloatCoin(3, {0, -3, 0}, 60);
  // The coins' pools belong to the same manager as the pickups, yet its pause has to pass them
  // over, so all three still arrive and pay.
  GameItemManager::Instance().PauseAllItems();
  Step(3 * 60);
  EXPECT_EQ(G::goldGainCount, 3);
}

}  // namespace
}  // namespace battle_test
