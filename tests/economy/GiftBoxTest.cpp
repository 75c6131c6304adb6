// Gift boxes and their scheduler: the queue's order, the drain, the timed common and video boxes,
// the supply crate, the saved queue and the boxes' own drop, wait and opening.
#include "BoardFixture.h"
#include "economy/merge/PlaneCommonMGift.h"

namespace {

using board::BoardTest;
using board::G;
using H = PlaneMGiftHelper;

// Each test starts on a freshly built board where slot 0 holds a plane 1, so slots 1 to 3 are the
// free ones that the tests fill, free and inspect.
class Gifts : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Build();
  }
  H& helper() { return *board().giftMgr()->giftHelper(); }
  MergeGift* GiftOn(int i) { return Slot(i).GetTarget<MergeGift>(); }
  // An empty slot, or one that holds a plane, gives -1, so a comparison with a gift id fails with
  // a readable value instead of following a null pointer.
  int GiftIdOn(int i) {
    MergeGift* g = GiftOn(i);
    return g ? g->id : -1;
  }
  // Planes 1 on every free slot (the default board: slots 0 to 3 open, 4 and 5 locked).
  void FillBoard() {
    for (MergePlace* p : board().GetAllPlaces())
      if (p->IsEmptyAndNotLock()) board().SpawnNewTarget(1, *p);
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(board().IsFull());
  }
  void Free(int slot) {
    MergeObject* o = Slot(slot).GetTarget();
    ASSERT_NE(o, nullptr);
    // Removes planes and leaves a gift box where it is, so a test that wants a box gone has to go
    // through giftMgr()->OnDestroy.
    if (auto* t = dynamic_cast<MergeTarget*>(o)) board().targetMgr()->Remove(*t);
  }
};

// The queue's order after a sequence of AddCache calls.
struct OrderCase {
  const char* name;
  std::vector<int> added;
  std::vector<int> queue;
};

class QueueOrder : public Gifts, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(QueueOrder, FollowsTheWeights) {
  board().OnPause();  // nothing drains
  // A PlaneUp entry takes its plane from this list when it is added, so the list is filled before
  // the first AddCache.
  G::tempPlaneUpId = {9, 9, 9};
  for (int w : GetParam().added) helper().AddCache(w);
  EXPECT_EQ(helper().weights(), GetParam().queue);
}

// Height, Airdrop, Ads, Supply and PlaneUp each go to the front, which reverses the order of
// adding. Low goes to the back. Middle goes just before a Low that stands last, and to the back
// when the last entry is of another kind: Low, Middle gives Middle, Low, while Height, Middle
// stays as added.
INSTANTIATE_TEST_SUITE_P(
    Table, QueueOrder,
    ::testing::Values(OrderCase{"frontKindsNewestFirst",
                                {H::Height, H::Airdrop, H::Ads, H::Supply, H::PlaneUp},
                                {H::PlaneUp, H::Supply, H::Ads, H::Airdrop, H::Height}},
                      OrderCase{"lowAtTheBack", {H::Low, H::Height, H::Low}, {H::Height, H::Low, H::Low}},
                      OrderCase{"middleBeforeALastLow", {H::Low, H::Middle}, {H::Middle, H::Low}},
                      OrderCase{"middleAtTheBackOtherwise", {H::Height, H::Middle}, {H::Height, H::Middle}},
                      OrderCase{"unknownIgnored", {-1, 7, H::Low}, {H::Low}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Gifts, AnAirdropBoxIsPlacedBeforeThreeBattleBoxesOnePerDrain) {
  G::unlockID = 5;  // no timed boxes
  FillBoard();
  for (int i = 0; i < 3; ++i) helper().AddCache(H::Height);
  // The plane must be in this list before the Airdrop entry drains, because the box takes it from
  // here.
  G::planeAirdropGift = {4};
  helper().AddCache(H::Airdrop);
  ASSERT_EQ(helper().weights(), (std::vector<int>{H::Airdrop, H::Height, H::Height, H::Height}));
  // One slot frees at a time: each drain places the entry at the front.
  std::vector<int> placed;
  // Four rounds for four entries. Slot 1 holds a plane at the start of each round, which is what
  // lets Free(1) open it.
  for (int round = 0; round < 4; ++round) {
    Free(1);
    Seconds(0.1);
    ASSERT_NE(GiftOn(1), nullptr) << round;
    placed.push_back(GiftOn(1)->id);
    board().giftMgr()->OnDestroy(*GiftOn(1));
    // Refilled before any time passes, so the next drain finds no room until the next round frees
    // the slot.
    board().SpawnNewTarget(1, Slot(1));
  }
  EXPECT_EQ(placed, (std::vector<int>{H::kSpecialGift, H::kBattleGift, H::kBattleGift, H::kBattleGift}));
  EXPECT_TRUE(G::planeAirdropGift.empty()) << "the airdrop box took its saved plane";
}

TEST_F(Gifts, OneDrainPlacesOneBoxPerKindEachOnItsOwnSlot) {
  G::unlockID = 5;
  // The pause lets three entries of different kinds gather, so that the first drain after the
  // resume meets them together.
  board().OnPause();
  helper().AddCache(H::Height);
  helper().AddCache(H::Supply);
  // AddCache takes the plane before the gift id, while Entry lists weight, gift, plane.
  helper().AddCache(H::Low, 2, H::kSpecialGift);
  board().OnResume();
  Seconds(0.05);
  EXPECT_TRUE(helper().cacheList().empty());
  EXPECT_EQ(GiftIdOn(1), H::kSpecialGift) << "the Low entry: an offline box";
  EXPECT_EQ(GiftIdOn(2), H::kSpecialGift) << "the supply box";
  EXPECT_EQ(GiftIdOn(3), H::kBattleGift);
}

TEST_F(Gifts, BelowLevelSixNoTimedBoxButTheQueueStillDrains) {
  G::unlockID = 5;
  // Twice the 30 seconds after which the first timed boxes come at level six, so a box that was
  // merely late would show up too.
  Seconds(61);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(GiftOn(i), nullptr) << i;
  helper().AddCache(H::Height);
  Seconds(0.1);
  EXPECT_EQ(GiftIdOn(1), H::kBattleGift);
}

TEST_F(Gifts, AtLevelSixTheCrateAndTheCommonBoxComeAfterThirtySeconds) {
  G::unlockID = 6;
  // 29.9 s and then 30.1 s bracket the first wait of 30 s.
  Seconds(29.9);
  EXPECT_EQ(GiftOn(1), nullptr);
  Seconds(0.2);
  EXPECT_EQ(GiftIdOn(1), H::kVideoGift) << "the video box first, on the first free slot";
  EXPECT_EQ(GiftIdOn(2), H::kCommonGift);
  EXPECT_TRUE(G::isAdsGift);
  // The first crate comes after 30 s; once it has come, the longer wait applies to the next.
  EXPECT_FLOAT_EQ(helper().adsMaxTime(), H::MAX_ADS_TIME);
}

TEST_F(Gifts, AFullBoardQueuesTheCrateAndTheCommonBoxThenPlacesThemAsSlotsFree) {
  G::unlockID = 6;
  FillBoard();
  Seconds(30.1);
  // Ads goes to the front and Low to the back, so the order would be the same whichever timer
  // fired first.
  EXPECT_EQ(helper().weights(), (std::vector<int>{H::Ads, H::Low}));
  EXPECT_TRUE(helper().isAdsCache());
  EXPECT_TRUE(helper().isCommonCache());
  // Long enough for the common timer to run out once more; a timer still counting would add a
  // third entry.
  Seconds(40);
  EXPECT_EQ(helper().weights().size(), 2u) << "both timers wait for their box to be placed";
  EXPECT_FLOAT_EQ(helper().commonTime(), 0);
  Free(1);
  Seconds(0.1);
  EXPECT_EQ(GiftIdOn(1), H::kVideoGift) << "the crate takes the first freed slot";
  Free(2);
  Seconds(0.1);
  EXPECT_EQ(GiftIdOn(2), H::kCommonGift);
  EXPECT_TRUE(helper().cacheList().empty());
  EXPECT_FALSE(helper().isCommonCache());
}

TEST_F(Gifts, OfflineLowEntriesArePlacedAsSpecialBoxesNotLeftForEver) {
  G::unlockID = 5;
  FillBoard();
  board().offlineMgr()->SpawnNewGift(2);
  ASSERT_EQ(helper().weights(), (std::vector<int>{H::Low, H::Low}));
  // Both entries are Low and a drain places one box per kind, so the 0.2 s below leaves time for
  // two drains.
  Free(1);
  Free(2);
  Seconds(0.2);
  EXPECT_EQ(GiftIdOn(1), H::kSpecialGift);
  EXPECT_EQ(GiftIdOn(2), H::kSpecialGift);
  EXPECT_TRUE(helper().cacheList().empty());
}

TEST_F(Gifts, TheOpenedCrateFillsTwoFreeSlotsAndQueuesTheOtherTwo) {
  board().SpawnNewGift(Slot(1), H::kVideoGift, 0);
  auto* crate = dynamic_cast<PlaneAdsMGift*>(GiftOn(1));
  ASSERT_NE(crate, nullptr);
  // With planes on slots 0 and 2, the opened crate leaves slots 1 and 3 free for its four boxes;
  // the other two must queue.
  board().SpawnNewTarget(1, Slot(2));
  board().OnPause();
  // Called directly, so neither the tap nor the opening animation, which the pause could hold up,
  // is needed.
  crate->onOpenComplete();
  EXPECT_FALSE(G::isAdsGift);
  EXPECT_EQ(GiftIdOn(1), H::kSpecialGift) << "the crate's own slot is free again";
  EXPECT_EQ(GiftIdOn(3), H::kSpecialGift);
  EXPECT_EQ(helper().weights(), (std::vector<int>{H::Supply, H::Supply}));
}

TEST_F(Gifts, AClosedCrateGoesWithoutRewardAndTheNextComesTwoMinutesLater) {
  G::unlockID = 6;
  Seconds(30.1);
  auto* crate = dynamic_cast<PlaneAdsMGift*>(GiftOn(1));
  ASSERT_NE(crate, nullptr);
  // Well past the two-minute wait, so a timer that kept running would show here.
  Seconds(200);
  EXPECT_FLOAT_EQ(helper().adsTime(), 0) << "the video timer stops while the crate stands";
  crate->TimeOut();
  Frames(1);
  EXPECT_FALSE(G::isAdsGift);
  EXPECT_EQ(Slot(1).GetTarget<PlaneAdsMGift>(), nullptr);
  Seconds(119);
  EXPECT_NEAR(helper().adsTime(), 119, 0.1) << "counting again from the removal";
  EXPECT_FALSE(helper().isAdsCache());
  // 119 + 1.5 = 120.5 s since the removal, just past the two minutes.
  Seconds(1.5);
  // The common boxes have filled the board meanwhile: the crate stands or waits in the queue.
  int crates = 0;
  for (MergePlace* p : board().GetAllPlaces()) crates += p->GetTarget<PlaneAdsMGift>() != nullptr;
  EXPECT_TRUE(crates == 1 || helper().isAdsCache());
  EXPECT_LT(helper().adsTime(), 1);
}

TEST_F(Gifts, ABoxDropsWaitsAndOpensIntoItsPlane) {
  board().SpawnNewGift(Slot(1), H::kSpecialGift, 3);  // special: 5 s
  auto* box = dynamic_cast<PlaneCommonMGift*>(GiftOn(1));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isDropping());
  // 4.9 s after landing is just inside the 5 s wait; the next step brings it to 5.1 s.
  Seconds(PlaneCommonMGift::kDropSeconds + 4.9);
  EXPECT_FALSE(box->isOpening()) << "waiting";
  Seconds(0.2);
  EXPECT_TRUE(box->isOpening());
  EXPECT_EQ(IdOn(1), 0) << "the opening animation plays first";
  Seconds(0.5);
  EXPECT_EQ(IdOn(1), 3);
  EXPECT_EQ(GiftOn(1), nullptr);
}

TEST_F(Gifts, TappingTwiceOrWhileTheTimerFiresOpensOnce) {
  board().SpawnNewGift(Slot(1), H::kBattleGift, 2);
  // A battle box waits 3 s, so this stops 0.01 s before its timer fires. The two taps come first,
  // and the timer then falls due during the opening.
  Seconds(PlaneCommonMGift::kDropSeconds + 2.99);
  MergeGift* box = GiftOn(1);
  ASSERT_NE(box, nullptr);
  box->OnMouseDownEvent();
  box->OnMouseDownEvent();
  Seconds(1);
  EXPECT_EQ(IdOn(1), 2);
  int planes = 0;
  for (MergePlace* p : board().GetAllPlaces()) planes += p->GetTarget<MergeTarget>() != nullptr;
  EXPECT_EQ(planes, 2) << "plane 1 and the one box's plane";
}

TEST_F(Gifts, ABoxLandingDuringAPauseWaitsForTheResume) {
  board().SpawnNewGift(Slot(1), H::kBattleGift, 2);
  board().OnPause();
  // Far longer than the 3 s wait, so a wait that ran on during the pause would have opened the
  // box.
  Seconds(10);
  EXPECT_NE(GiftOn(1), nullptr);
  board().OnResume();
  Seconds(3.5);
  EXPECT_EQ(IdOn(1), 2);
}

TEST_F(Gifts, ThePendingBoxesWithTheirPlanesSurviveARestart) {
  G::unlockID = 6;
  FillBoard();
  // The PlaneUp entries take these planes in order, 5 and then 8. Since the newer entry goes to
  // the front, the queue reads 8, 5.
  G::tempPlaneUpId = {5, 8};
  helper().AddCache(H::PlaneUp);
  helper().AddCache(H::PlaneUp);
  helper().AddCache(H::Low, 4, H::kSpecialGift);
  G::planeAirdropGift = {3};
  helper().AddCache(H::Airdrop);
  Seconds(30.1);  // the crate and the common box are queued too
  auto before = helper().GetSaved();
  // Two plane-ups, the offline Low, the crate and the common box make five. The sixth, the
  // airdrop, comes back through G::planeAirdropGift.
  ASSERT_EQ(before.size(), 5u) << "the airdrop entry is saved as its plane";
  Restart();
  EXPECT_EQ(helper().GetSaved(), before);
  EXPECT_TRUE(helper().isAdsCache());
  EXPECT_TRUE(helper().isCommonCache());
  EXPECT_EQ(G::planeAirdropGift, std::vector<int>{3});
  // Each plane-up entry keeps its own plane.
  std::vector<int> planeUps;
  for (const auto& e : helper().cacheList())
    if (e.weight == H::PlaneUp) planeUps.push_back(e.plane);
  EXPECT_EQ(planeUps, (std::vector<int>{8, 5}));
}

TEST_F(Gifts, ARewardOnABoardFilledMeanwhileWaitsHoldingItsPlane) {
  // With a slot free the box is placed within the call, before any time passes.
  helper().PlaceOrQueue(H::Supply, 6, H::kSpecialGift);
  ASSERT_NE(GiftOn(1), nullptr);
  EXPECT_EQ(GiftOn(1)->targetID(), 6);
  FillBoard();
  board().OnPause();
  helper().PlaceOrQueue(H::Supply, 7, H::kSpecialGift);
  EXPECT_EQ(helper().cacheList().front(), (H::Entry{H::Supply, H::kSpecialGift, 7}));
  Free(2);
  board().OnResume();
  Seconds(0.1);
  ASSERT_NE(GiftOn(2), nullptr);
  EXPECT_EQ(GiftOn(2)->targetID(), 7) << "placed with its own plane once a slot freed";
}

TEST_F(Gifts, AMalformedSavedQueueRestoresNothingAndKeepsTheBoard) {
  // The restart is done step by step so that the saved queue can be replaced after StartRun and
  // before Build, which restores it.
  GameDataManager::Instance().SaveData();
  clockAt_ = clock_->Now();
  runtime_.reset();
  ResetState();
  StartRun();
  // Saved before this start: an entry without fields, a number, an unknown weight and a sound one.
  GamePrefsHelper::Instance().prefs.SetString(
      MergePrefs::kGiftQueue,
      R"([{"weight": 1}, 7, {"weight": 9, "gift": 1, "plane": 2}, {"weight": 5, "gift": 1, "plane": 3}])");
  Build();
  // The first entry lacks its gift and plane, 7 is not an object and weight 9 is not a known kind.
  // Each is skipped by itself, so the entry after them is still restored.
  ASSERT_EQ(helper().cacheList().size(), 1u) << "only the sound supply entry";
  EXPECT_EQ(helper().cacheList().front(), (H::Entry{H::Supply, H::kSpecialGift, 3}));
  // Text that does not parse must give an empty queue rather than an exception, since this is read
  // while the board is being built.
  GamePrefsHelper::Instance().prefs.SetString(MergePrefs::kGiftQueue, "not json");
  MergePrefs prefs;
  EXPECT_TRUE(prefs.GetGiftQueue().empty());
}

}  // namespace
