// The battle pickups over the real templates: pools and their reuse, the update pass, the loss line,
// the kick and the walls, the magnet catch and pull, collection into the battle's loot, pause and
// resume of the bodies, and the cancel on leaving the battle.
#include <gtest/gtest.h>

#include <cmath>

#include "PickupFixture.h"
#include "economy/DailyTaskHandle.h"

namespace battle_test {
namespace {

// Drives the pickups through GameItemMgr from pool to pool: Spawn takes a hidden object and lists
// it in the cache, OnShow places and kicks it, an update pass moves it to the live list, and
// recycling returns it to its pool. After OnPlay the fixture's Step runs those passes along with
// the physics; tests that skip OnPlay call OnUpdate or UpdateMagnet by hand, or rely on physics
// contacts alone. Making a body kinematic by hand puts a pickup in the caught state. Loot and
// effects land in the shared G fields, PlayerManager and DailyTaskHandle, so several tests compare
// with a value read beforehand or reset the state themselves.
class Pickups : public PickupFixture {
 protected:
  // Rolls days until one has the task of collecting pickups; its progress so far.
  int PickupTaskProgress() {
    auto& tasks = DailyTaskHandle::Instance();
    // The condition is tested before the first roll, so once the task is in the list later calls
    // only read its running progress. A call that has to roll reseeds the shared random source, up
    // to seed 499.
    for (int seed = 1; seed < 500 && tasks.GetIndex(DailyTaskType::GetItem_20) < 0; ++seed) {
      runtime_->random().Seed(static_cast<std::uint64_t>(seed));
      G::SetTaskRefresh(0);
      tasks.Init();
    }
    int slot = tasks.GetIndex(DailyTaskType::GetItem_20);
    EXPECT_GE(slot, 0);
    // Without the check a slot of -1 would become a huge index in the cast. The callers assert
    // that the result is not negative before they use it.
    return slot < 0 ? -1 : tasks.GetList()[static_cast<std::size_t>(slot)].progress;
  }
};

TEST_F(Pickups, EveryKindHasItsPoolAndTemplate) {
  // T is deduced from the pointer, which lets one lambda name the failing kind. A failed ASSERT
  // leaves only the lambda, so the kinds after it are still checked.
  auto check = [&]<class T>(T* item) {
    ASSERT_NE(item, nullptr) << T::kTypeName;
    EXPECT_FALSE(item->isRecycled);
    EXPECT_FALSE(item->object().activeSelf()) << "spawned hidden";
    EXPECT_NE(item->sprRenderer, nullptr) << T::kTypeName;
    EXPECT_NE(item->rigidbodyItem, nullptr) << T::kTypeName;
  };
  check(items->Spawn<GoldItem>());
  check(items->Spawn<GoldHeapItem>());
  check(items->Spawn<DiamondItem>());
  check(items->Spawn<PlaneItem>());
  check(items->Spawn<DoubleAtkItem>());
  check(items->Spawn<MagnetItem>());
  check(items->Spawn<ShieldItem>());
  check(items->Spawn<SuperItem>());
  check(items->Spawn<DoubleGoldItem>());
  check(items->Spawn<TimeItem>());
  // No update pass has run and nothing was recycled, so all ten still wait in the cache.
  EXPECT_EQ(items->cacheCount(), 10u);
}

TEST_F(Pickups, PoolsReuseTheirObjectsAndTakeEachBackOnce) {
  GoldItem* a = items->Spawn<GoldItem>();
  GoldItem* b = items->Spawn<GoldItem>();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b) << "two shown together are two objects";
  a->OnRecycle();
  b->OnRecycle();
  EXPECT_TRUE(a->isRecycled);
  // Taking the same coin twice would raise the count to 3 and let two later spawns hand out one
  // object.
  EXPECT_FALSE(GameItemMgr::Recycle(*a)) << "the pool refuses a resting pickup";
  EXPECT_EQ(BehviourObjectPoolMgr::Instance().GetPool<GoldItem>()->Count(), 2);
  GoldItem* c = items->Spawn<GoldItem>();
  GoldItem* d = items->Spawn<GoldItem>();
  EXPECT_EQ(c, b) << "the one recycled last comes first";
  EXPECT_EQ(d, a);
  // A spawned pickup keeps its resting place until OnShow moves it.
  EXPECT_EQ(glm::vec3(a->transform().localPosition), GameItem::kParkedPos);
  EXPECT_EQ(BehviourObjectPoolMgr::Instance().GetPool<GoldItem>()->Count(), 0);
}

TEST_F(Pickups, TheStartFillsEachPoolAndANextBattleDoesNotGrowIt) {
  auto& pools = BehviourObjectPoolMgr::Instance();
  for (int battle = 0; battle < 2; ++battle) {
    items->OnPlay();
    EXPECT_EQ(pools.GetPool<GoldItem>()->Count(), GameItemMgr::kWarmCoins) << "battle " << battle;
    EXPECT_EQ(pools.GetPool<ShieldItem>()->Count(), GameItemMgr::kWarmOthers) << "battle " << battle;
    EXPECT_EQ(pools.GetPool<TimeItem>()->Count(), GameItemMgr::kWarmOthers) << "battle " << battle;
    EXPECT_EQ(items->liveCount() + items->cacheCount(), 0u) << "resting, none shown";
    // Takes one of the warm coins and lets the cancel return it. The second round then finds
    // exactly kWarmCoins again, where a start that added a full batch each time would find more.
    ShowCoin({0, 4});
    items->OnCancel();
  }
}

TEST_F(Pickups, AShownPickupFallsKickedToOneSide) {
  items->OnPlay();
  GoldItem& coin = ShowCoin({0, 4});
  EXPECT_TRUE(coin.object().activeSelf());
  EXPECT_FLOAT_EQ(coin.transform().position().y, 4.0f);
  Step(30);
  glm::vec2 p = Pos(coin);
  EXPECT_LT(p.y, 4.0f) << "falls";
  EXPECT_GT(std::abs(p.x), 0.5f) << "kicked sideways";
  // Between 30 degrees above and 10 below the horizontal: the first step's velocity.
  EXPECT_EQ(items->liveCount(), 1u);
  EXPECT_EQ(items->cacheCount(), 0u);
}

TEST_F(Pickups, TheKickLeavesBetweenAngleAndFortyMore) {
  struct Case {
    float angle;
    float lo, hi;  // degrees from straight up, either side
  };
  for (auto c : {Case{60, 60, 100}, Case{0, 0, 40}}) {
    // Both the angle within its range and the side are random, so one kick would prove little.
    for (int i = 0; i < 20; ++i) {
      DiamondItem& d = Show<DiamondItem>({0, 0}, {1.0f, {}}, 3);
      d.angle = c.angle;
      // Drop the show's own kick (a kinematic body sheds its waiting force).
      d.rigidbodyItem->SetKinematicWithVelocityZero(true);
      d.rigidbodyItem->SetKinematicWithVelocityZero(false);
      // Without gravity the velocity after one step is the kick alone. The scale goes back to 0.5
      // before recycling because the next round reuses the same pooled object.
      d.rigidbodyItem->SetGravityScale(0);
      d.AddForceRandom(d.angle, d.angle + 40);
      Step(1);
      glm::vec2 v = d.rigidbodyItem->velocity();
      // With x first, atan2 measures from straight up, and the absolute value folds left onto
      // right. A level kick gives 90 degrees; at 100 degrees v.y is already negative.
      float fromUp = glm::degrees(std::atan2(std::abs(v.x), v.y));
      EXPECT_GE(fromUp, c.lo - 0.01f) << c.angle;
      EXPECT_LE(fromUp, c.hi + 0.01f) << c.angle;
      // A force of 350 acting for one step of 1/60 s gives about 5.83 units per second, whatever
      // the angle.
      EXPECT_NEAR(glm::length(v), 350.0f / 60.0f, 1e-3f);
      d.rigidbodyItem->SetGravityScale(0.5f);
      d.OnRecycle();
      EXPECT_EQ(d.angle, GameItem::kDefaultAngle) << "a diamond rests with its angle put back";
    }
  }
}

TEST_F(Pickups, TheMagnetPickupKicksWithTwoHundred) {
  MagnetItem& m = Show<MagnetItem>({0, 0}, {5.0f, {}}, 6);
  m.rigidbodyItem->SetGravityScale(0);
  Step(1);
  EXPECT_NEAR(glm::length(m.rigidbodyItem->velocity()), 200.0f / 60.0f, 1e-3f);
}

TEST_F(Pickups, APickupAtItsLossLineIsLostInThatPass) {
  items->OnPlay();
  GoldItem& coin = ShowCoin({0, 0});
  Step(1);
  ASSERT_EQ(items->liveCount(), 1u);
  float border = coin.border();
  // The line lies half the pickup's height below the screen's lower edge. With a height of 1 and a
  // half screen of 9.6 it would be at -10.1.
  EXPECT_FLOAT_EQ(border, -coin.height * 0.5f - UIViewManager::Instance().screenHeightHalf());
  coin.rigidbodyItem->SetKinematicWithVelocityZero(true);
  coin.transform().localPosition.y = border + 0.001f;
  items->OnUpdate(1.0f / 60);
  EXPECT_FALSE(coin.isRecycled) << "above the line";
  // The line itself counts as lost, so the comparison includes equality.
  coin.transform().localPosition.y = border;
  items->OnUpdate(1.0f / 60);
  EXPECT_TRUE(coin.isRecycled);
  EXPECT_EQ(items->liveCount(), 0u) << "leaves the list at the end of the same pass";
}

TEST_F(Pickups, AFreePickupFallsOffTheScreenAndIsLost) {
  items->OnPlay();
  GoldItem& coin = ShowCoin({0, 0});
  // The bound of 600 steps, ten seconds, ends the loop even if the coin is never lost.
  for (int i = 0; i < 600 && !coin.isRecycled; ++i) Step(1);
  EXPECT_TRUE(coin.isRecycled);
  EXPECT_EQ(items->liveCount(), 0u);
}

TEST_F(Pickups, PickupsSpawnedDuringAPassWaitForTheNext) {
  GoldItem& a = ShowCoin({0, 0});
  // This pass moves the first coin from the cache to the live list, leaving the cache empty for
  // the count below.
  items->OnUpdate(0.01f);
  EXPECT_EQ(items->liveCount(), 1u);
  GoldItem* b = items->Spawn<GoldItem>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(items->cacheCount(), 1u);
  b->SetTriggerPlayer(1.0);
  EXPECT_TRUE(b->isRecycled) << "granted without being shown";
  EXPECT_FALSE(b->object().activeSelf());
  items->OnUpdate(0.01f);
  EXPECT_EQ(items->liveCount(), 1u) << "the granted one joined and left in one pass";
  EXPECT_FALSE(a.isRecycled);
}

TEST_F(Pickups, WallsSendAFreePickupBackTowardsTheMiddle) {
  BattleWalls::Spawn(*layer75, 5.4f, 9.6f);
  struct Case {
    float x;
    float side;  // sign of the x velocity after the bounce
  };
  for (auto c : {Case{5.2f, -1}, Case{-5.2f, 1}}) {
    GoldItem& coin = ShowCoin({c.x, 0});
    coin.rigidbodyItem->SetGravityScale(0);
    // The coin is sent at the nearer wall: for side -1 it starts at x 5.2 with velocity +3. After
    // the bounce x must be negative, so its product with side is positive in both cases.
    coin.rigidbodyItem->SetVelocity({-c.side * 3.0f, 0});
    Step(3);
    EXPECT_GT(coin.rigidbodyItem->velocity().x * c.side, 0) << c.x;
    coin.rigidbodyItem->SetGravityScale(0.5f);
    coin.OnRecycle();
  }
}

TEST_F(Pickups, ACaughtPickupTouchingAWallDoesNotBounce) {
  BattleWalls::Spawn(*layer75, 5.4f, 9.6f);
  GoldItem& coin = ShowCoin({5.2f, 0});
  // isCaught follows the kinematic state, so this is enough to make the wall treat the coin as
  // caught.
  coin.rigidbodyItem->SetKinematicWithVelocityZero(true);
  Step(2);
  EXPECT_EQ(coin.rigidbodyItem->velocity(), glm::vec2(0.0f));
  EXPECT_TRUE(coin.isCaught());
}

TEST_F(Pickups, TheMagnetZoneCatchesAndThePullBringsThePickupToThePlane) {
  items->OnPlay();
  MakePlane({0, -7});
  struct Case {
    const char* name;
    bool coin;
  };
  for (auto c : {Case{"coin", true}, Case{"heap", false}}) {
    // The total carries over between the cases: the coin leaves 4, so the heap's 12 shows only as
    // a difference.
    double before = G::tempGold;
    GameItem* item = c.coin ? static_cast<GameItem*>(&ShowCoin({0.9f, -6.5f}, 4))
                            : &Show<GoldHeapItem>({0.9f, -6.5f}, {12.0, {}}, 2);
    // The pickup starts 0.9 to the side and 0.5 above the plane, about 1.03 from its centre, at
    // the rim of the magnet zone and with its centre outside the body box. Being collected within
    // this same step is accepted too.
    Step(1);
    EXPECT_TRUE(item->isCaught() || item->isRecycled) << c.name;
    for (int i = 0; i < 60 && !item->isRecycled; ++i) Step(1);
    EXPECT_TRUE(item->isRecycled) << c.name << " collected";
    EXPECT_DOUBLE_EQ(G::tempGold - before, c.coin ? 4.0 : 12.0) << c.name;
  }
  EXPECT_EQ(G::goldGainCount, 2);
}

TEST_F(Pickups, ThePullNeverCarriesAPickupPastThePlane) {
  MakePlane({0, -7});
  PlaneItem& gift = Show<PlaneItem>({3, -7}, {}, 4);
  gift.rigidbodyItem->SetKinematicWithVelocityZero(true);
  gift.UpdateMagnet(1.0f / 60);  // 800 / 60 = 13.3 units would overshoot by ten
  EXPECT_EQ(Pos(gift), glm::vec2(0, -7));
  gift.transform().localPosition = {30, -7, 0};
  gift.UpdateMagnet(1.0f / 60);
  // From a distance of 30 the full step of 13.33 fits, leaving the gift at about 16.67. Only a
  // step longer than the remaining distance is cut short.
  EXPECT_NEAR(Pos(gift).x, 30 - 800.0f / 60, 1e-3f);
}

TEST_F(Pickups, TheCoinMovesATenthOfASecondsShareEachUpdate) {
  MakePlane({0, -7});
  GoldItem& coin = ShowCoin({6, -7});
  coin.rigidbodyItem->SetKinematicWithVelocityZero(true);
  coin.UpdateMagnet(1.0f / 60);
  EXPECT_NEAR(Pos(coin).x, 5.0f, 1e-4f) << "one sixth of the way in one frame of a 0.1 s move";
  // This is twice the 0.1 s move, so the share has to stop at 1. A share of 2 would carry the coin
  // from 5 past the plane to -5.
  coin.UpdateMagnet(0.2f);
  EXPECT_NEAR(Pos(coin).x, 0.0f, 1e-4f);
}

TEST_F(Pickups, ADeadPlaneReleasesCaughtPickupsAndAFailureStopsCollection) {
  items->OnPlay();
  MakePlane({0, -7});
  GoldItem& coin = ShowCoin({3, -2});
  coin.rigidbodyItem->SetKinematicWithVelocityZero(true);
  G::isDie = true;
  G::isGoldLevelWin = true;  // as a failure leaves them: nothing can be collected
  // The manager's pass within this step sees the dead plane and releases the coin.
  Step(1);
  EXPECT_FALSE(coin.isCaught()) << "falls again";
  coin.rigidbodyItem->SetKinematicWithVelocityZero(false);
  // The plane's centre lies inside both the body box and the magnet zone, and with no gravity the
  // coin does not fall out of them. Either contact would show if collection were still open.
  coin.transform().localPosition = {0, -7, 0};
  coin.rigidbodyItem->SetGravityScale(0);
  Step(2);
  EXPECT_FALSE(coin.isRecycled) << "touching the plane collects nothing";
  EXPECT_FALSE(coin.isCaught()) << "the magnet zone catches nothing";
  EXPECT_EQ(G::tempGold, 0);
}

TEST_F(Pickups, PauseFreezesTheBodiesAndResumeLetsThemGoOn) {
  items->OnPlay();
  GoldItem& falling = ShowCoin({-2, 3});
  GoldItem& caught = ShowCoin({2, 3});
  Step(5);
  caught.rigidbodyItem->SetKinematicWithVelocityZero(true);
  glm::vec2 v = falling.rigidbodyItem->velocity();
  glm::vec2 a = Pos(falling), b = Pos(caught);
  items->OnPause();
  Step(30);
  EXPECT_EQ(Pos(falling), a);
  EXPECT_EQ(Pos(caught), b);
  EXPECT_TRUE(falling.isCaught()) << "frozen as kinematic";
  // Both coins are kinematic during the pause, so resuming has to tell the frozen one from the one
  // caught before it. Freeing both would drop the caught coin, and the falling one also needs its
  // old velocity back.
  items->OnResume();
  EXPECT_FALSE(falling.isCaught());
  EXPECT_TRUE(caught.isCaught()) << "a caught one stays caught";
  EXPECT_EQ(falling.rigidbodyItem->velocity(), v);
  Step(5);
  EXPECT_LT(Pos(falling).y, a.y);
}

TEST_F(Pickups, CancelRecyclesEveryPickupAndStopsTheTimer) {
  items->OnPlay();
  EXPECT_TRUE(items->isPlaying());
  GoldItem& a = ShowCoin({0, 0});
  Step(1);
  // The cancel meets three states: a live pickup, a shown one still in the cache, and a granted
  // one that is already resting but still listed. The last must not enter its pool a second time.
  DiamondItem& b = Show<DiamondItem>({1, 1}, {1.0f, {}}, 3);  // still in the cache
  GoldItem* granted = items->Spawn<GoldItem>();
  granted->SetTriggerPlayer(1.0);
  items->OnCancel();
  EXPECT_TRUE(a.isRecycled);
  EXPECT_TRUE(b.isRecycled);
  EXPECT_FALSE(items->isPlaying());
  EXPECT_EQ(items->liveCount(), 0u);
  EXPECT_EQ(items->cacheCount(), 0u);
  EXPECT_EQ(BehviourObjectPoolMgr::Instance().GetPool<GoldItem>()->Count(), GameItemMgr::kWarmCoins)
      << "both back among the coins the start made ready";
  items->OnCancel();  // idle: harmless
}

TEST_F(Pickups, WrongPayloadsAreCastFailures) {
  // any_cast wants the exact type and converts nothing: coins read a double, diamonds and shields
  // a float. An empty payload throws as well.
  EXPECT_THROW(Show<GoldItem>({0, 0}, {1.0f, {}}, 1), std::bad_any_cast);
  EXPECT_THROW(Show<DiamondItem>({0, 0}, {1.0, {}}, 3), std::bad_any_cast);
  EXPECT_THROW(Show<ShieldItem>({0, 0}, {}, 7), std::bad_any_cast);
}

TEST_F(Pickups, LootKindsSendTheirNotificationsAndCounters) {
  MakePlane({0, -7});
  struct Case {
    const char* name;
    double doubleGold;
    double gold;
    float diamonds;
    int gifts;
  };
  int n = 0;
  for (auto c : {Case{"plain", 1, 10, 0, 0}, Case{"double gold", 2, 20, 0, 0}}) {
    G::tempGold = 0;
    G::doubleGold = c.doubleGold;
    ShowCoin({0, -7}, 10);
    Step(2);
    EXPECT_DOUBLE_EQ(G::tempGold, c.gold) << c.name;
    ++n;
  }
  G::doubleGold = 2;
  Show<DiamondItem>({0, -7}, {1.0f, {}}, 3);
  Show<PlaneItem>({0, -7}, {}, 4);
  Step(2);
  EXPECT_FLOAT_EQ(G::tempDiamond, 1.0f) << "diamonds are never doubled";
  EXPECT_EQ(G::tempPlaneGift.size(), 1u);
  // The counter goes up by one for each coin, not by its gold: the coins gave 10 and 20, yet it
  // stands at 2.
  EXPECT_EQ(G::goldGainCount, n);
  EXPECT_EQ(G::diamondGainCount, 1);
  EXPECT_EQ(G::planeGainCount, 1);
}

// A power-up collected by touch rests at once; its effect lives on in its record and its timer.
TEST_F(Pickups, ACollectedPowerUpRestsAndItsEffectLivesOn) {
  MakePlane({0, -7});
  DoubleGoldItem& d = Show<DoubleGoldItem>({0, -7}, {5.0f, {}}, 9);
  EXPECT_FLOAT_EQ(d._duration, 5.0f);
  Step(2);
  EXPECT_TRUE(d.isRecycled);
  EXPECT_EQ(G::doubleGold, 2);
  EXPECT_EQ(PlayerManager::Instance().itemEffects().count("DoubleGoldItem"), 1u);
  // These 300 steps are the full 5 s after the touch, with the pickup itself long back in its
  // pool.
  Step(5 * 60);
  EXPECT_EQ(G::doubleGold, 1);
}

TEST_F(Pickups, ATimePickupOutsideTheGoldLevelSkipsTheClockAndCountsForTheDailyTask) {
  int before = PickupTaskProgress();
  ASSERT_GE(before, 0);
  MakePlane({0, -7});
  int n = 0;
  for (LevelType kind : {LevelType::Level, LevelType::Endless}) {
    G::gameType = kind;
    TimeItem& t = Show<TimeItem>({0, -7}, {}, 10);
    Step(2);
    EXPECT_TRUE(t.isRecycled) << "collected by touch";
    // The macro evaluates its arguments once, so n rises by one per round: before + 1, then before
    // + 2.
    EXPECT_EQ(PickupTaskProgress(), before + ++n);
  }
}

// The shield counts for the daily task only when touched; the other power-ups however they come.
TEST_F(Pickups, TheShieldCountsForTheDailyTaskOnlyByTouch) {
  int before = PickupTaskProgress();
  ASSERT_GE(before, 0);
  MakePlane({0, -7});
  auto grant = [&]<class T>(T* item, int id) {
    ASSERT_NE(item, nullptr);
    item->id = id;
    item->SetTriggerPlayer(3);
  };
  grant(items->Spawn<ShieldItem>(), 7);
  EXPECT_EQ(PickupTaskProgress(), before) << "a granted shield";
  grant(items->Spawn<SuperItem>(), 8);
  EXPECT_EQ(PickupTaskProgress(), before + 1) << "a granted super rush";
  Show<ShieldItem>({0, -7}, {3.0f, {}}, 7);
  Step(2);
  EXPECT_EQ(PickupTaskProgress(), before + 2) << "a shield touched";
  // The shield and the super rush are still in force in the shared PlayerManager and are undone
  // here.
  PlayerManager::Instance().ClearItemEffect();
}

struct DropCase {
  int id;
  const char* kind;  // empty: nothing shown
};

TEST_F(Pickups, ShowDropShowsTheWallCubesPickups) {
  for (auto c : {DropCase{1, "GoldItem"}, DropCase{2, "GoldHeapItem"}, DropCase{3, "DiamondItem"},
                 DropCase{4, "PlaneItem"}, DropCase{5, "DoubleAtkItem"}, DropCase{6, "MagnetItem"},
                 DropCase{7, "ShieldItem"}, DropCase{8, "SuperItem"}, DropCase{9, "DoubleGoldItem"},
                 DropCase{10, "TimeItem"}, DropCase{0, ""}, DropCase{11, ""}, DropCase{-1, ""}}) {
    // Clears the previous case's pickup, so the count below covers this id alone. No update pass
    // runs, so ForEachShown has to visit the cache too.
    items->OnCancel();
    items->ShowDrop(c.id, {1.5f, 2.0f});
    int shown = 0;
    items->ForEachShown([&](const GameItem& item) {
      ++shown;
      EXPECT_EQ(item.TypeName(), c.kind);
      EXPECT_EQ(item.id, c.id);
      EXPECT_FLOAT_EQ(item.transform().position().x, 1.5f);
    });
    // The first character of an empty kind is zero, so the ids outside 1 to 10 expect nothing
    // shown.
    EXPECT_EQ(shown, *c.kind ? 1 : 0) << c.id;
  }
}

TEST_F(Pickups, WallCubeDropsCarryTheirValues) {
  struct Case {
    int id;
    int unlockID;
    double board;
    double gold;  // coins and heaps
  };
  // A coin is worth half the board value and a heap one and a half times it, scaled by 1 at
  // unlockID 1 and 1.44 at 3. The last heap is 100 * 1.44 * 1.5 = 216.
  for (auto c : {Case{1, 1, 10, 5}, Case{2, 1, 10, 15}, Case{1, 3, 10, 10 * 1.44 * 0.5},
                 Case{2, 3, 100, 100 * 1.44 * 1.5}}) {
    G::unlockID = c.unlockID;
    GameItemArg arg = GameItemMgr::DropPayload(c.id, c.board, {1, 2});
    EXPECT_NEAR(std::any_cast<double>(arg.obj), c.gold, 1e-4) << c.id << " " << c.unlockID;
    EXPECT_EQ(arg.pos, glm::vec2(1, 2));
  }
  EXPECT_FLOAT_EQ(std::any_cast<float>(GameItemMgr::DropPayload(3, 10, {}).obj), 1.0f);
  EXPECT_FALSE(GameItemMgr::DropPayload(4, 10, {}).obj.has_value());
  // Item ids start at 1 and the table at 0, so id 5 reads row 4. The seconds must be stored as a
  // float, the type the cast asks for.
  for (int id = 5; id <= 9; ++id)
    EXPECT_FLOAT_EQ(std::any_cast<float>(GameItemMgr::DropPayload(id, 10, {}).obj),
                    static_cast<float>(G::itemJson()[static_cast<std::size_t>(id - 1)].Time))
        << id;
}

}  // namespace
}  // namespace battle_test
