// Offline earnings: the absence since the last save, clamped, valued at the board's gold per
// second, with a box per 300 s counted.
#include "BoardFixture.h"

namespace {

using board::BoardTest;
using board::G;

// The saved time is set to the present once the board is built, so whatever a test then advances
// the clock by is the absence.
class Offline : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Build();
    board().mergePrefs()->SetOffline(clock_->Now());
  }
  // Counts boxes standing on places; those waiting in the queue are not included.
  int Boxes() {
    int n = 0;
    for (MergePlace* p : board().GetAllPlaces()) n += p->GetTarget<MergeGift>() != nullptr;
    return n;
  }
};

struct Absence {
  double seconds;
  int counted;  // 0: no offline earning at all
  int boxes;
};

class OfflineAbsence : public Offline, public ::testing::WithParamInterface<Absence> {};

// Below 300 s, or with the clock set back, the callback is not called and nothing is earned. 1000
// s holds three whole periods, hence three boxes. 100000 s is cut to 3600 s, and the twelve
// periods in that hour still give no more than four boxes.
TEST_P(OfflineAbsence, CountsClampsAndDropsBoxes) {
  board().UnlockPlace(2);  // room for four boxes beside the plane
  clock_->Advance(GetParam().seconds);
  int called = 0;
  board().CheckOfflineEarning([&](int s) { called = s; });
  EXPECT_EQ(called, GetParam().counted);
  double expected = GetParam().counted * board().GetEarningDuration();
  EXPECT_DOUBLE_EQ(board().offlineMgr()->curOfflineEarning(), expected);
  EXPECT_GE(board().offlineMgr()->curOfflineEarning(), 0);
  EXPECT_EQ(Boxes(), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(Seconds, OfflineAbsence,
                         ::testing::Values(Absence{30, 0, 0}, Absence{299.9, 0, 0}, Absence{300, 300, 1},
                                           Absence{1000, 1000, 3}, Absence{3600, 3600, 4},
                                           Absence{100000, 3600, 4}, Absence{-3600, 0, 0},
                                           Absence{-1e12, 0, 0}));

TEST_F(Offline, NoSavedTimeOrNoPlanesPaysNothing) {
  // A saved time of zero reads as none, not as a very long absence.
  GamePrefsHelper::Instance().prefs.SetString("MergeOffline", "0");
  clock_->Advance(5000);
  int called = 0;
  board().CheckOfflineEarning([&](int s) { called = s; });
  EXPECT_EQ(called, 0);
  board().mergePrefs()->SetOffline(clock_->Now() - 5000);
  board().Remove(*PlaneOn(0));
  // Lets the removed plane leave the board before the earnings are asked for again; the saved time
  // is valid now, so the missing plane alone makes them nothing.
  Frames(1);
  board().CheckOfflineEarning([&](int s) { called = s; });
  EXPECT_EQ(called, 0);
}

TEST_F(Offline, BoxesWithoutRoomWaitInTheQueue) {
  board().SpawnNewTarget(1);  // two free slots left
  clock_->Advance(3600);
  // The hour's four boxes split into two on the free slots and two in the queue, so none is lost.
  // The empty callback is accepted.
  board().CheckOfflineEarning({});
  EXPECT_EQ(Boxes(), 2);
  auto* helper = board().giftMgr()->GetHelper<PlaneMGiftHelper>();
  EXPECT_EQ(helper->cacheList().size(), 2u);
}

TEST_F(Offline, TheClaimPaysTheCountedGoldTimesTheMultiplier) {
  clock_->Advance(1000);
  board().CheckOfflineEarning({});
  double earned = board().offlineMgr()->curOfflineEarning();
  ASSERT_GT(earned, 0);
  double gold = G::gold;
  // The notification's body is the multiplier; the one sent below has no body and pays the amount
  // once, which brings the total to 3 + 1 = 4 times.
  ApplicationFacade::Instance().SendNotification("COIN_OFFLINE_ADD_ANIM", 3);
  EXPECT_DOUBLE_EQ(G::gold, gold + 3 * earned);
  ApplicationFacade::Instance().SendNotification("COIN_OFFLINE_ADD");
  EXPECT_DOUBLE_EQ(G::gold, gold + 4 * earned);
}

}  // namespace
