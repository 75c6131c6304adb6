// The board on the shipped tables and templates: slots and locks, buying, earning, merging,
// swapping, selling and the board's pause.
#include "BoardFixture.h"
#include "core/pool/EffectHelper.h"
#include "data/GameDataHelper.h"
#include "engine/input/PointerInput.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenPoint.h"
#include "services/ads/AdManager.h"

namespace {

using board::BoardTest;
using board::G;

class Board : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Build();
    G::NewPlayerGuideIndex = -1;  // the new-player guide is over
  }
  PlaneMPlace* Place(int i) { return dynamic_cast<PlaneMPlace*>(&Slot(i)); }
};

TEST_F(Board, ANewGameHasSixSlotsInTwoRowsWithTheLastTwoLocked) {
  auto places = board().GetAllPlaces();
  ASSERT_EQ(places.size(), 6u);
  EXPECT_EQ(board().placeMgr()->CalRowInts(), (std::array<int, 3>{3, 3, 0}));
  const float xs[] = {-2.66f, 0, 2.66f, -2.66f, 0, 2.66f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(Slot(i).transform().localPosition.x, xs[i], 1e-4) << i;
    EXPECT_EQ(Slot(i).IsLock, i >= 4) << i;
  }
  EXPECT_NEAR(Slot(0).transform().localPosition.y, -1.64f, 1e-4);
  EXPECT_NEAR(Slot(3).transform().localPosition.y, -1.64f - 2.05f, 1e-4);
  EXPECT_EQ(IdOn(0), 1) << "a new game starts with plane 1 on slot 0";
  EXPECT_EQ(Place(0)->txtLevel->text(), "1");
  board().placeMgr()->SetLockPlaceIdOpen(5);
  EXPECT_FALSE(Slot(5).IsLock);
  EXPECT_TRUE(Slot(4).IsLock);
}

TEST_F(Board, RowSizesForEveryCount) {
  const std::array<int, 3> sizes[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0},
                                      {3, 3, 1}, {3, 3, 2}, {3, 3, 3}, {4, 3, 3}, {4, 4, 3}, {4, 4, 4}};
  MergePlaceMgr mgr;
  mgr.SetSetting(MergePlaceSetting::ForScreenHeightHalf(9.6f));
  for (int n = 1; n <= 12; ++n) {
    mgr.SpawnNewPlace(MergePlaceMgr::kPlaceTemplate, *layer70);
    EXPECT_EQ(mgr.CalRowInts(), sizes[n - 1]) << n << " slots";
  }
  const float row0[] = {-3.99f, -1.33f, 1.33f};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(mgr.GetPlaces()[i]->transform().localPosition.x, row0[i], 1e-4);
  EXPECT_NEAR(mgr.GetPlaces()[9]->transform().localPosition.x, 3.99f, 1e-4);
}

TEST_F(Board, AVideoOpensTheFirstLockedSlotAndNewLevelsAddSlots) {
  engine::log::LogCapture log;
  board().UnlockPlaceByAD();
  EXPECT_FALSE(Slot(4).IsLock);
  EXPECT_EQ(EffectHelper::Instance().Count("Effect/eff_place_unlock"), 1)
      << "the opened slot shows its effect";
  EXPECT_FALSE(log.Contains("eff_place_unlock"));
  EXPECT_TRUE(Slot(5).IsLock);
  board().UnlockPlace(4);  // 10 slots, the lock moves to the last
  ASSERT_EQ(board().GetAllPlaces().size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Slot(i).IsLock, i == 9) << i;
  board().UnlockPlace(5);
  EXPECT_EQ(board().GetAllPlaces().size(), 12u) << "never more than twelve";
  board().UnlockPlaceByAD();
  board().UnlockPlaceByAD();
  EXPECT_EQ(board().mergePrefs()->LockPlaceCount(), 0);
}

TEST_F(Board, ARewardedVideoOnALockedSlotOpensOneEvenOnSlotsAddedLater) {
  AdManager::Instance().isTest = true;  // every video is ready and rewarded
  Place(4)->OnMouseDownEvent();
  EXPECT_FALSE(Slot(4).IsLock);
  EXPECT_TRUE(Slot(5).IsLock);
  board().UnlockPlace(4);
  ASSERT_TRUE(Slot(9).IsLock);
  Place(9)->OnMouseDownEvent();
  EXPECT_FALSE(Slot(9).IsLock);
  EXPECT_EQ(board().mergePrefs()->LockPlaceCount(), 0);
  AdManager::ResetForTests();
}

TEST_F(Board, NearestSlotAndDropAreas) {
  glm::vec2 s1 = SlotPoint(1);
  EXPECT_EQ(board().placeMgr()->GetNearestPlace(s1 + glm::vec2(0, 1.5f), 1.5f), nullptr);
  EXPECT_EQ(board().placeMgr()->GetNearestPlace(s1 + glm::vec2(0, 1.49f), 1.5f), &Slot(1));
  // Within reach of slots 0 and 1 (2.66 apart): the lower index wins.
  EXPECT_EQ(board().placeMgr()->GetNearestPlace(s1 - glm::vec2(1.33f, 0), 1.5f), &Slot(0));
  board().SpawnSalePlace({1, 2, 3, 4});
  struct Case {
    glm::vec2 p;
    bool inside;
  };
  for (Case c : {Case{{1, 2}, true}, Case{{3.99f, 5.99f}, true}, Case{{4, 3}, false}, Case{{2, 6}, false}})
    EXPECT_EQ(board().placeMgr()->IsSalePlace(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST_F(Board, APlanePaysAtItsIntervalAtTheBoardsSpeed) {
  const MergeTargetData& one = board().GetMergeTargetData(1);
  double each = one.EarningValue() * one.earningDistance;
  double gold = G::gold;
  Seconds(one.earningDistance - 0.1);
  EXPECT_DOUBLE_EQ(G::gold, gold);
  Seconds(0.2);
  EXPECT_NEAR(G::gold, gold + each, 1e-6);
  board().SetEarningTime(2);
  Seconds(one.earningDistance / 2 + 0.05);
  EXPECT_NEAR(G::gold, gold + 2 * each, 1e-6) << "a speed-up of 2 halves the interval";
  board().SetEarningTime(1);
  board().OnPause();
  Seconds(3 * one.earningDistance);
  EXPECT_NEAR(G::gold, gold + 2 * each, 1e-6) << "a paused board earns nothing";
  board().OnResume();
  Seconds(one.earningDistance);
  EXPECT_NEAR(G::gold, gold + 3 * each, 1e-6);
}

TEST_F(Board, OneLongTickPaysOnceAndKeepsTheRest) {
  PlaneMTarget* p = PlaneOn(0);
  float interval = p->data.earningDistance;
  double gold = G::gold;
  p->OnEarning(interval + 7);
  EXPECT_NEAR(G::gold, gold + p->data.EarningValue() * interval, 1e-6);
  EXPECT_FLOAT_EQ(p->curTime(), 7);
}

TEST_F(Board, BuyingFillsTheFirstFreeSlotsUntilTheBoardIsFull) {
  int changes = recorder->Count("TOP_BANNER_UPDATE_SECOND_GOLD");
  for (int i = 1; i < 4; ++i) ASSERT_NE(board().SpawnNewTarget(1), nullptr) << i;
  EXPECT_TRUE(board().IsFull()) << "the two locked slots stay empty";
  EXPECT_EQ(board().SpawnNewTarget(1), nullptr);
  EXPECT_EQ(recorder->Count("TOP_BANNER_UPDATE_SECOND_GOLD"), changes + 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(IdOn(i), 1);
  EXPECT_DOUBLE_EQ(board().GetEarningDuration(), 4 * board().GetMergeTargetData(1).EarningValue());
}

TEST_F(Board, BattleGoldFollowsTheBoardsEarningAndTheHighestPlane) {
  for (int i = 1; i < 4; ++i) board().SpawnNewTarget(1);
  double perSecond = board().GetEarningDuration();
  G::unlockID = 1;
  EXPECT_DOUBLE_EQ(GameDataHelper::Instance().GetGamingGoldValue(perSecond, 3), 3 * perSecond);
  G::unlockID = 3;
  EXPECT_NEAR(GameDataHelper::Instance().GetGamingGoldValue(perSecond, 0.5), 0.5 * 1.44 * perSecond,
              1e-4 * perSecond);
}

TEST_F(Board, TwoEqualPlanesMergeIntoTheNextOnTheTargetsSlot) {
  engine::log::LogCapture log;
  board().SpawnNewTarget(1);
  int merged = 0;
  board().mergeEvent()->SetOnMergeComplete([&](MergeTarget& t) { merged = t.id; });
  Drag(1, SlotPoint(0));
  EXPECT_EQ(IdOn(0), 1) << "the planes meet first";
  Seconds(0.3);
  EXPECT_EQ(IdOn(0), 2);
  EXPECT_EQ(IdOn(1), 0);
  EXPECT_EQ(merged, 2);
  EXPECT_EQ(EffectHelper::Instance().Count("fx_hebing"), 1) << "the merged plane shows its flash";
  EXPECT_FALSE(log.Contains("fx_hebing"));
  EXPECT_EQ(G::unlockID, 2) << "a new highest plane raises the unlocked level";
  EXPECT_EQ(GamePrefsHelper::Instance().GetUnlockID(), 2) << "and saves it at once";
  Seconds(0.1);
  EXPECT_EQ(recorder->Count("NEW_PLANE_VIEW_INIT"), 1);
  EXPECT_EQ(PlaneUpManager::Instance().curMergeTimes, 1);
  EXPECT_EQ(board().targetMgr()->GetList().size(), 1u);
}

// The highest plane is unlocked when it appears, not when its bounce ends: a plane merged away
// within its bounce would otherwise never unlock, and the slot that its level adds would never come.
TEST_F(Board, APlaneMergedAwayDuringItsBounceKeepsItsUnlockAndItsSlot) {
  const auto& rows = G::mergeTargetJson();
  ASSERT_EQ(rows[3].UnLockPlace, 1) << "plane 4 adds a slot";
  G::unlockID = 3;
  board().SpawnNewTarget(3, Slot(1));
  board().SpawnNewTarget(3, Slot(2));
  board().SpawnNewTarget(4, Slot(3));
  std::size_t slots = board().GetAllPlaces().size();
  Drag(2, SlotPoint(1));
  Seconds(0.3);
  ASSERT_EQ(IdOn(1), 4) << "a new highest plane, bouncing";
  Drag(3, SlotPoint(1));
  Seconds(0.3);
  ASSERT_EQ(IdOn(1), 5) << "merged away before its bounce ended";
  Seconds(1);
  EXPECT_EQ(G::unlockID, 5);
  EXPECT_EQ(board().GetAllPlaces().size(),
            slots + static_cast<std::size_t>(rows[3].UnLockPlace + rows[4].UnLockPlace));
  EXPECT_EQ(recorder->Count("NEW_PLANE_VIEW_INIT"), 2);
}

TEST_F(Board, DifferentPlanesSwapAndAnEmptySlotTakesTheDraggedPlane) {
  G::unlockID = 3;
  board().SpawnNewTarget(3);
  Drag(1, SlotPoint(0));
  EXPECT_EQ(IdOn(0), 3);
  EXPECT_EQ(IdOn(1), 1);
  Drag(0, SlotPoint(2));
  EXPECT_EQ(IdOn(0), 0);
  EXPECT_EQ(IdOn(2), 3);
  EXPECT_EQ(Place(2)->txtLevel->text(), "3");
  Drag(2, SlotPoint(5));
  EXPECT_EQ(IdOn(2), 3) << "a locked slot sends the plane back";
}

TEST_F(Board, ASoldPlaneIsPaidInWholeAtOnceButTheHighestIsKept) {
  G::unlockID = 2;
  board().SpawnNewTarget(1);
  board().SpawnNewTarget(2);
  board().SpawnSalePlace({-1, 6, 2, 2});
  double gold = G::gold;
  Drag(0, {0, 7});
  EXPECT_NEAR(G::gold, gold + board().mergeRule()->GetSaleCost(1), 1e-6) << "credited before any coin lands";
  EXPECT_EQ(IdOn(0), 0);
  Frames(1);
  EXPECT_EQ(board().targetMgr()->GetList().size(), 2u);
  Drag(2, {0, 7});
  EXPECT_EQ(IdOn(2), 2) << "the highest plane cannot be sold";
  EXPECT_EQ(recorder->Count("TIP_VIEW_SHOW"), 1);
}

TEST_F(Board, DuringTheGuideAPlaneDroppedOnAnEmptySlotFliesBack) {
  G::NewPlayerGuideIndex = 0;
  Drag(0, SlotPoint(1));
  EXPECT_EQ(IdOn(0), 1);
  EXPECT_EQ(IdOn(1), 0);
}

TEST_F(Board, EarningTipsAreRecycledAfterTheirFlight) {
  Seconds(board().GetMergeTargetData(1).earningDistance + 0.1);
  EXPECT_EQ(board().earingTipMgr()->inFlight(), 1u);
  Seconds(2.5);  // at most 1.8 s of delay, then 0.6 s on screen
  EXPECT_EQ(board().earingTipMgr()->inFlight(), 0u);
  auto* tip = board().earingTipMgr()->Spawn<PlaneEarningTip>();
  ASSERT_NE(tip, nullptr);
  tip->OnShow({{1, 2, 0}, "5"});
  board().earingTipMgr()->OnClear();
  EXPECT_TRUE(tip->isRecycled);
  EXPECT_FALSE(board().earingTipMgr()->Recycle(*tip)) << "a tip sits in its pool once";
}

}  // namespace

namespace {

using board::BoardTest;
using board::G;

// The pointer's way to the planes: a press on a plane, a move onto another slot and the release,
// through the event system and the planes' touch targets.
class BoardPointer : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    runtime_->Get<engine::EventSystem>();
    Build();
    G::NewPlayerGuideIndex = -1;
    Frames(1);
  }
  void PointerDrag(engine::Object& from, engine::Object& to) {
    auto& pointer = runtime_->Get<engine::PointerInput>();
    auto a = engine::ScreenCenterOf(from), b = engine::ScreenCenterOf(to);
    ASSERT_TRUE(a && b);
    pointer.Press(*a);
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
      pointer.Move(*a + (*b - *a) * (static_cast<float>(i) / 4));
      Frames(1);
    }
    pointer.Release(*b);
    Frames(1);
  }
};

TEST_F(BoardPointer, DraggingAPlaneOntoItsTwinMergesThem) {
  board().SpawnNewTarget(1);
  PointerDrag(PlaneOn(1)->object(), Slot(0).object());
  Seconds(0.3);
  EXPECT_EQ(IdOn(0), 2);
  EXPECT_EQ(IdOn(1), 0);
  PointerDrag(PlaneOn(0)->object(), Slot(2).object());
  EXPECT_EQ(IdOn(2), 2);
}

}  // namespace

namespace {

using board::BoardTest;
using board::G;

// The buy road the main screen takes, over the board's operations, on the shipped table: the
// offered plane and its price after every purchase, then merging the bought planes up to a new
// highest plane.
class BuyRoad : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Build();
    G::NewPlayerGuideIndex = -1;
  }
  // One press of the buy button: false when the board is full or the gold is short.
  bool Buy() {
    if (board().IsFull()) return false;
    int id = board().GetMostFavorableCostId();
    float price = board().GetTargetCost(id);
    if (G::gold < price) return false;
    board().SetTargetCost(id, price);
    board().SpawnNewTarget(id);
    ApplicationFacade::Instance().SendNotification("GOLD_UPDATE", -static_cast<double>(price));
    return true;
  }
};

TEST_F(BuyRoad, PricesGrowByTheTableFactorAndAFullBoardBuysNothing) {
  const auto& rows = G::mergeTargetJson();
  float expected = std::stof(rows[0].GoldCost);  // plane 1's base price
  double gold = G::gold;
  for (int bought = 0; bought < 3; ++bought) {
    EXPECT_EQ(board().GetMostFavorableCostId(), 1);
    EXPECT_FLOAT_EQ(board().GetTargetCost(1), expected) << "before purchase " << bought + 1;
    ASSERT_TRUE(Buy());
    gold -= expected;
    EXPECT_DOUBLE_EQ(G::gold, gold);
    // The price of the next purchase grows by the factor of the row after plane 1's own (a double
    // factor times the float price, kept as a float).
    expected = static_cast<float>(rows[1].GoldDistance * expected);
  }
  EXPECT_TRUE(board().IsFull());
  EXPECT_FALSE(Buy());
  EXPECT_DOUBLE_EQ(G::gold, gold);

  // Merging the four planes 1 gives two planes 2, then a plane 3: the new highest plane.
  Drag(1, SlotPoint(0));
  Drag(3, SlotPoint(2));
  Seconds(0.3);
  EXPECT_EQ(G::unlockID, 2);
  Drag(2, SlotPoint(0));
  Seconds(0.3);
  EXPECT_EQ(IdOn(0), 3);
  EXPECT_EQ(G::unlockID, 3);
  EXPECT_EQ(board().targetMgr()->GetList().size(), 1u);
  // With plane 3 unlocked, the offer is still plane 1 (the only gold plane of row 3) at its price.
  EXPECT_EQ(board().GetMostFavorableCostId(), 1);
  EXPECT_FLOAT_EQ(board().GetTargetCost(1), expected);
}

}  // namespace
