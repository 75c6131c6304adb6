// The plane-up offer, airdrops and auto-merge: their rules over tables of cases, with scripted dice
// where a draw decides.
#include <deque>
#include <map>

#include "BoardFixture.h"
#include "services/ads/AdManager.h"
#include "support/ScriptedRandom.h"

namespace {

using board::BoardTest;
using board::G;
using Tindrel::AirdropManager;

// Replaces the random source once the board is built, so draws made during the build use up none
// of a test's script. The runtime owns the ScriptedRandom; dice only borrows it and must not be
// used after the runtime has let it go.
class Offers : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Build();
    auto r = std::make_unique<ScriptedRandom>();
    dice = r.get();
    runtime_->SetRandom(std::move(r));
  }
  PlaneUpManager& up() { return PlaneUpManager::Instance(); }
  AirdropManager& air() { return AirdropManager::Instance(); }
  MergeAutoManager& autoMerge() { return MergeAutoManager::Instance(); }
  // The facade takes ownership of the recorder, and the returned reference is good for as long as
  // it stays registered. Notifications sent before this call are not counted.
  board::Recorder& Record(std::vector<std::string> names) {
    auto rec = std::make_unique<board::Recorder>(std::move(names), "OffersRecorder");
    auto* r = rec.get();
    ApplicationFacade::Instance().RegisterMediator(std::move(rec));
    return *r;
  }
  ScriptedRandom* dice = nullptr;
};

// --- plane-up ----------------------------------------------------------------------------------

struct OpenCase {
  const char* name;
  int unlockID;
  std::vector<int> draws;    // the 0..98 draws of the 2nd and 3rd purchase
  std::vector<bool> offers;  // Open's answers, purchase by purchase after the login
};

class PlaneUpOpen : public Offers, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(PlaneUpOpen, OffersByThePurchaseRule) {
  G::unlockID = GetParam().unlockID;
  // Must follow the change of unlockID, because the level is checked here and not at each
  // purchase.
  up().InitTimes();
  dice->next.assign(GetParam().draws.begin(), GetParam().draws.end());
  std::vector<bool> got;
  for (std::size_t i = 0; i < GetParam().offers.size(); ++i) got.push_back(up().CheckShowPlaneUp());
  EXPECT_EQ(got, GetParam().offers);
}

constexpr bool T = true, F = false;
// In regularEveryEighth the draw of 0 makes purchase 2 offer. The first regular offer comes 9
// purchases later, at 11, and the next 8 after that, at 19. In secondMissesThirdAlwaysOffers even
// 98, the highest draw, does not stop the third purchase.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaneUpOpen,
    ::testing::Values(
        OpenCase{"closedBelowSix", 5, {}, {F, F, F, F}},
        // 50 chances of 99: a draw of 50 offers, 51 does not.
        OpenCase{"secondOffers", 12, {50}, {F, T}},
        OpenCase{"secondMissesThirdAlwaysOffers", 12, {51, 98}, {F, F, T}},
        // unlockID 12: a = 100 / 12 = 8; the first regular offer after a + 1 purchases,
        // then every 8th.
        OpenCase{"regularEveryEighth", 12, {0}, {F, T, F, F, F, F, F, F, F, F, T, F, F, F, F, F, F, F, T}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Offers, TheTriggerOpensWithALoginAtLevelSix) {
  G::unlockID = 5;
  up().InitTimes();
  // -1 marks a closed trigger, which refuses each purchase; 0 marks an open one with no purchase
  // counted yet.
  EXPECT_EQ(up().times, -1);
  EXPECT_FALSE(up().CheckShowPlaneUp());
  G::unlockID = 6;
  up().InitTimes();
  EXPECT_EQ(up().times, 0);
  EXPECT_FALSE(up().CheckShowPlaneUp()) << "the first purchase never offers";
}

struct NextCase {
  int tempId;
  int unlockID;
  int next;
};

class PlaneUpNext : public Offers, public ::testing::WithParamInterface<NextCase> {};

// The cases agree with the lower of tempId + 4 and unlockID - 2, but not less than tempId. For 5
// at level 12 that is min(9, 10) = 9; for 5 at level 8 it is min(9, 6) = 6; for 9 at level 10 the
// limit of 8 lies below 9, so 9 stays and there is no offer.
TEST_P(PlaneUpNext, OffersFourHigherBelowTheTopNeverLower) {
  G::unlockID = GetParam().unlockID;
  EXPECT_EQ(up().GetNextId(GetParam().tempId), GetParam().next);
  EXPECT_EQ(up().HasOffer(GetParam().tempId), GetParam().next > GetParam().tempId);
}

INSTANTIATE_TEST_SUITE_P(Table, PlaneUpNext,
                         ::testing::Values(NextCase{5, 12, 9}, NextCase{5, 8, 6}, NextCase{3, 12, 7},
                                           NextCase{3, 7, 5}, NextCase{9, 10, 9}, NextCase{10, 11, 10}));

TEST_F(Offers, AMergeOffersAfterEightMergesWhileAVideoIsLoaded) {
  G::unlockID = 12;
  // Stands in for a loaded video, without which a merge makes no offer.
  AdManager::Instance().isTest = true;
  up().curMergeTimes = 7;
  EXPECT_FALSE(up().MergeAndPlaneUp(8));
  up().curMergeTimes = 8;
  // Plane 8 is the highest that qualifies at level 12, as 12 - 4 = 8.
  EXPECT_TRUE(up().MergeAndPlaneUp(8));
  EXPECT_FALSE(up().MergeAndPlaneUp(9)) << "only planes at least 4 below unlockID";
  // AdManager is a singleton, so the flag is put back by hand. The checks above are EXPECTs, which
  // let the test reach this line even when one fails.
  AdManager::Instance().isTest = false;
}

TEST_F(Offers, TheGrantedPlaneIsABoxOrItsOwnQueueEntry) {
  PlaneUpManager::PlacePlane(7);
  ASSERT_NE(Slot(1).GetTarget<MergeGift>(), nullptr);
  EXPECT_EQ(Slot(1).GetTarget<MergeGift>()->id, PlaneMGiftHelper::kSpecialGift);
  EXPECT_EQ(Slot(1).GetTarget<MergeGift>()->targetID(), 7);
  // The box on slot 1 counts as occupying it, so planes on slots 2 and 3 fill the board and the
  // next two grants must queue.
  for (int i = 2; i < 4; ++i) board().SpawnNewTarget(1, Slot(i));
  board().OnPause();
  PlaneUpManager::PlacePlane(8);
  PlaneUpManager::PlacePlane(9);
  const auto& q = board().giftMgr()->giftHelper()->cacheList();
  ASSERT_EQ(q.size(), 2u) << "a second full-board plane-up never replaces the first";
  EXPECT_EQ(q.front().plane, 9);
  EXPECT_EQ(q.back().plane, 8);
}

// --- airdrops ----------------------------------------------------------------------------------

struct KindCase {
  int last;
  std::map<int, double> chances;
};

class AirdropKinds : public Offers, public ::testing::WithParamInterface<KindCase> {};

// Every pair of draws, each weighted by its chance: the kinds' chances, and never kind 2.
TEST_P(AirdropKinds, NeverGoldNorThePreviousKind) {
  // The first draw picks among all four kinds when there is no previous one, and otherwise among
  // the three that differ from it.
  int n = GetParam().last == 0 ? 4 : 3;
  std::map<int, double> got;
  for (int first = 0; first < n; ++first)
    for (int second = 0; second < 2; ++second) {
      air().lastAirDrop = GetParam().last;
      // Both draws are scripted even where the first one settles the kind; assigning the list also
      // drops a draw left over from the previous pair.
      dice->next = {first, second};
      int kind = air().randomIndex();
      got[kind] += 1.0 / (2 * n);
      EXPECT_EQ(GamePrefsHelper::Instance().prefs.GetInt(AirdropManager::kLastKey, 0), kind);
    }
  // This catches a kind that should not occur: a 2 would add a key to the map and make the sizes
  // differ.
  ASSERT_EQ(got.size(), GetParam().chances.size());
  for (auto [kind, p] : GetParam().chances) EXPECT_NEAR(got[kind], p, 1e-12) << "kind " << kind;
}

// A first draw of kind 2 is settled by the second draw, between 3 and 4. With no previous kind
// each pair weighs 1/8: kind 1 gets two pairs, 3 and 4 three each. After a 3 each pair weighs 1/6,
// and half of the kind 2 draws give 3 again, hence its 1/6.
INSTANTIATE_TEST_SUITE_P(Table, AirdropKinds,
                         ::testing::Values(KindCase{0, {{1, 1.0 / 4}, {3, 3.0 / 8}, {4, 3.0 / 8}}},
                                           KindCase{3, {{1, 1.0 / 3}, {4, 1.0 / 2}, {3, 1.0 / 6}}},
                                           KindCase{1, {{3, 1.0 / 2}, {4, 1.0 / 2}}}));

TEST_F(Offers, TheFlyerComesAfterFifteenSecondsThenEverySixty) {
  G::unlockID = 5;
  air().InitAirdrop();
  EXPECT_FALSE(air().armed());
  G::unlockID = 6;
  air().InitAirdrop();
  EXPECT_TRUE(air().armed());
  // 14.9 s and then 15.1 s bracket the first wait; further down 59.8 s and 60.1 s do the same for
  // the later one.
  Seconds(14.9);
  EXPECT_FALSE(air().flying());
  Seconds(0.2);
  EXPECT_TRUE(air().flying());
  // Launching the flyer disarms the timer, and the next wait begins when RegisterAirdrop is
  // called.
  EXPECT_FALSE(air().armed());
  air().RegisterAirdrop(true);  // crossed untapped
  air().RegisterAirdrop(true);  // only counts while armed
  EXPECT_EQ(air().times, 2);
  Seconds(59.8);
  EXPECT_FALSE(air().flying());
  Seconds(0.3);
  EXPECT_TRUE(air().flying());
}

TEST_F(Offers, AFlyerDueInABattleShowsNothingAndStaysUnarmed) {
  G::unlockID = 6;
  air().InitAirdrop();
  // Set after arming, so the timer does run out, and it is the launch that the battle prevents.
  G::inGame = true;
  Seconds(16);
  EXPECT_FALSE(air().flying());
  EXPECT_FALSE(air().armed());
  G::inGame = false;
}

TEST_F(Offers, TheRewardsOfEachKind) {
  G::unlockID = 12;
  auto& seen = Record({"DIAMOND_UPDATE_ANIM", "COIN_ADD_ANIM"});
  air().SetAirDropIndex(AirdropManager::kBuff);
  air().GetReward();
  EXPECT_DOUBLE_EQ(EarningBuffManager::Instance().GetBuff(), 6.0);
  EXPECT_DOUBLE_EQ(EarningBuffManager::Instance().GetNormalBuffTime(), 150);

  air().SetAirDropIndex(AirdropManager::kDiamonds);
  // The draw is the number of diamonds. GetRewardCount fixes the amount that GetReward then pays,
  // and paying sets it back to 0.
  dice->next = {23};
  EXPECT_DOUBLE_EQ(air().GetRewardCount(), 23);
  air().GetReward();
  EXPECT_EQ(seen.Count("DIAMOND_UPDATE_ANIM"), 1);
  EXPECT_FLOAT_EQ(air().diamondReward(), 0);

  air().SetAirDropIndex(AirdropManager::kGold);
  // The draw is in minutes of offline earnings: 60 minutes are the 3600 seconds passed below.
  dice->next = {60};
  EXPECT_DOUBLE_EQ(air().GetRewardCount(), board().offlineMgr()->GetOfflineByTime(3600));
  air().GetReward();
  EXPECT_EQ(seen.Count("COIN_ADD_ANIM"), 1) << "a current kind 2 still pays gold";

  // A full and paused board keeps all four boxes in the queue, where each Airdrop entry is matched
  // by one plane in G::planeAirdropGift.
  for (int i = 1; i < 4; ++i) board().SpawnNewTarget(1, Slot(i));
  board().OnPause();
  air().SetAirDropIndex(AirdropManager::kGifts);
  air().GetReward();
  int level = GameDataHelper::Instance().GetPlaneStruct(12).AirDropLevel;
  EXPECT_EQ(G::planeAirdropGift, std::vector<int>(4, level));
  EXPECT_EQ(board().giftMgr()->giftHelper()->weights(), std::vector<int>(4, PlaneMGiftHelper::Airdrop));
}

// --- auto-merge --------------------------------------------------------------------------------

struct PairCase {
  const char* name;
  std::vector<std::pair<int, int>> planes;  // (slot, plane id)
  std::vector<std::pair<int, int>> after;   // (slot, plane id, 0 for empty) after one step
};

class AutoMergePairs : public Offers, public ::testing::WithParamInterface<PairCase> {};

TEST_P(AutoMergePairs, TheLowestIdFirstInSlotOrder) {
  board().UnlockPlace(4);  // ten slots, the last locked
  // The starting plane 1 would otherwise join the pairs of a case; without it the board holds just
  // the planes listed.
  board().targetMgr()->Remove(*PlaneOn(0));
  Frames(1);
  for (auto [slot, id] : GetParam().planes) board().SpawnNewTarget(id, Slot(slot));
  autoMerge().Merge();
  // One merge takes about 0.26 s to land, so 0.5 s is enough to see its result.
  Seconds(0.5);
  for (auto [slot, id] : GetParam().after) EXPECT_EQ(IdOn(slot), id) << "slot " << slot;
}

// In lowestIdWins the pair of 1s on slots 7 and 8 goes before the 3s, although those stand on
// lower slots. The result lands on the lower slot of the pair and the other becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Table, AutoMergePairs,
    ::testing::Values(
        PairCase{"lowestIdWins", {{5, 3}, {2, 3}, {7, 1}, {9 - 1, 1}}, {{7, 2}, {8, 0}, {5, 3}, {2, 3}}},
        PairCase{"firstTwoInSlotOrder", {{1, 2}, {4, 2}, {6, 2}}, {{1, 3}, {4, 0}, {6, 2}}},
        PairCase{"nothingToMerge", {{1, 2}, {4, 3}}, {{1, 2}, {4, 3}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Offers, TheHighestPlanesNeverMerge) {
  // Ids start at 1, so the size of the plane table is also the highest id, and there is no higher
  // plane to merge into.
  int top = static_cast<int>(board().datas().size());
  board().targetMgr()->Remove(*PlaneOn(0));
  Frames(1);
  board().SpawnNewTarget(top, Slot(1));
  board().SpawnNewTarget(top, Slot(2));
  autoMerge().Merge();
  Seconds(0.5);
  EXPECT_EQ(IdOn(1), top);
  EXPECT_EQ(IdOn(2), top);
  EXPECT_FALSE(autoMerge().Merging());
}

TEST_F(Offers, ARunMergesAtItsRhythmCountsDownAndEnds) {
  G::planeID = 9;
  EXPECT_TRUE(autoMerge().IsFirstShow());
  board().targetMgr()->Remove(*PlaneOn(0));
  Frames(1);
  // Four 1s give three merges: slots 0 and 1 make a 2, slots 2 and 3 make another, and the two 2s
  // make a 3 on slot 0. The checks fall at 2.05, 2.75 and 3.45 s after the start.
  for (int i = 0; i < 4; ++i) board().SpawnNewTarget(1, Slot(i));
  auto& seen = Record({"UPDATE_AUTO_MERGE_TIME"});
  autoMerge().Start();
  EXPECT_EQ(autoMerge().autoMergeTimes, 1);
  EXPECT_EQ(autoMerge().SecondsLeft(), 120);
  Seconds(1.65);
  EXPECT_EQ(IdOn(0), 1) << "no merge before 1.7 s";
  Seconds(0.4);  // the merge at 1.7 s lands 0.26 s later
  EXPECT_EQ(IdOn(0), 2);
  EXPECT_EQ(IdOn(2), 1);
  Seconds(0.7);
  EXPECT_EQ(IdOn(2), 2);
  Seconds(0.7);
  EXPECT_EQ(IdOn(0), 3);
  // Outlasts the 120 s of the first run, which has already been going for 3.45 s.
  Seconds(120);
  EXPECT_FALSE(autoMerge().running());
  EXPECT_EQ(G::MergeAutoTime, 0);
  ASSERT_FALSE(seen.seen.empty());
  EXPECT_EQ(seen.Count("UPDATE_AUTO_MERGE_TIME"), 121) << "Start, 119 positive ticks, then 0 once";
  autoMerge().Start();
  EXPECT_EQ(autoMerge().SecondsLeft(), 600) << "the second run";
}

TEST_F(Offers, ADragHoldsTheMergesUntilTheDropThenWaitsAgain) {
  board().targetMgr()->Remove(*PlaneOn(0));
  Frames(1);
  for (int i = 0; i < 2; ++i) board().SpawnNewTarget(1, Slot(i));
  autoMerge().Start();
  autoMerge().PauseAuto();
  // Longer than the 1.7 s before a first merge, so the hold is what keeps the planes apart.
  Seconds(3);
  EXPECT_EQ(IdOn(0), 1);
  autoMerge().ResumAuto();
  // The 1.7 s start again at the drop: nothing at 1.6 s, and by 2.1 s the merge due at 1.7 s has
  // landed.
  Seconds(1.6);
  EXPECT_EQ(IdOn(0), 1);
  Seconds(0.5);
  EXPECT_EQ(IdOn(0), 2);
}

TEST_F(Offers, AClockSetBackNeverLengthensARun) {
  autoMerge().Start();
  clock_->Advance(-5000);
  // The time left is capped at the run's full length, so the 5000 s do not add to it.
  EXPECT_EQ(autoMerge().SecondsLeft(), 120);
  Seconds(10);
  // The countdown must also go on from there: 120 - 10 = 110, with one second of slack for the
  // tick.
  EXPECT_LE(autoMerge().SecondsLeft(), 111);
}

TEST_F(Offers, ARunEndedWhileClosedIsClosedByTheFirstTick) {
  autoMerge().Start();
  autoMerge().Save();
  Restart();
  // Reads back the run count and the end of the run that Save stored.
  autoMerge().Init();
  EXPECT_EQ(autoMerge().autoMergeTimes, 1);
  ASSERT_GT(G::MergeAutoTime, 0);
  // Moves the clock past the 120 s run before Resume, so the run is already over when ticking
  // starts.
  clock_->Advance(200);
  autoMerge().Resume();
  EXPECT_LE(autoMerge().SecondsLeft(), 0);
  // Resume by itself leaves G::MergeAutoTime set; the one-second tick clears it and stops the run.
  Seconds(1.1);
  EXPECT_EQ(G::MergeAutoTime, 0);
  EXPECT_FALSE(autoMerge().running());
}

}  // namespace
