// The luck wheel: which row a throw wins, the spins credited for time away and by the clock, and the
// prizes, all settled when the spin is drawn.
#include <cmath>

#include "DailyFixture.h"

namespace {

using daily::DailyTest;
using daily::G;

// Value-initialised, so a field not set here is zero. The defaults make a plain one-diamond row
// for tests in which just the weight matters.
LuckDrawStruct Row(int id, int weight, int type = LuckDrawProxy::Diamonds, double value = 1) {
  LuckDrawStruct r{};
  r.ID = id;
  r.Weight = weight;
  r.TypeId = type;
  r.ValueNum = value;
  return r;
}

// Weights 10, 20, 30 give running sums 10, 30, 60, and the cases stand on both sides of each
// boundary. Throw 9 is below 10 and wins slot 0; throw 10 is not, so it goes on to 30 and wins
// slot 1; 59 is the last throw that can win.
TEST(LuckDraw, EachThrowWinsTheFirstRowWhoseRunningSumExceedsIt) {
  struct Case {
    std::vector<int> weights;
    int r;
    int slot;
  };
  for (const Case& k : {Case{{10, 20, 30}, 0, 0}, Case{{10, 20, 30}, 9, 0}, Case{{10, 20, 30}, 10, 1},
                        Case{{10, 20, 30}, 29, 1}, Case{{10, 20, 30}, 30, 2}, Case{{10, 20, 30}, 59, 2},
                        // A row of no weight is never won; nothing to win gives no row.
                        Case{{0, 5}, 0, 1}, Case{{5, 0, 5}, 5, 2}, Case{{0, 0}, 0, -1}, Case{{}, 0, -1}}) {
    std::vector<LuckDrawStruct> rows;
    // Row IDs count from 1 while the slots compared below count from 0.
    for (int w : k.weights) rows.push_back(Row(static_cast<int>(rows.size()) + 1, w));
    EXPECT_EQ(LuckDrawProxy::SlotFor(LuckDrawProxy::Cumulative(rows), k.r), k.slot) << "r " << k.r;
  }
}

class LuckWheel : public DailyTest {};

TEST_F(LuckWheel, EveryShippedRowWinsItsShareOfTheThrows) {
  auto& p = luck();
  auto sums = LuckDrawProxy::Cumulative(p.rows());
  // With a sum of 100 the loop makes one throw for each number from 0 to 99, so a row's wins equal
  // its weight. No throw reaches the last sum, which keeps the slot from being -1 and the index
  // inside the vector.
  ASSERT_EQ(sums.back(), 100);
  std::vector<int> wins(p.rows().size(), 0);
  for (int r = 0; r < sums.back(); ++r) ++wins[static_cast<std::size_t>(LuckDrawProxy::SlotFor(sums, r))];
  EXPECT_EQ(wins, (std::vector<int>{20, 25, 25, 20, 3, 7}));
}

// A period is 300 s and at most three spins are stored. After 700 s two periods are credited and
// the 100 s left over count towards the next, leaving 200 s. After 1000 s the store is full, so
// the clock stops and its leftover 100 s is dropped.
TEST_F(LuckWheel, TimeAwayCreditsWholePeriodsAndTheClockRunsOnTheRemainder) {
  struct Case {
    int spins;
    double elapsed;
    int after;
    double left;
    bool running;
  };
  for (const Case& k : {Case{0, 700, 2, 200, true}, Case{0, 1000, 3, 0, false}, Case{0, 600, 2, 300, true},
                        Case{0, 299, 0, 1, true}, Case{2, 300, 3, 0, false}, Case{1, 100000, 3, 0, false},
                        // Nothing or a clock set back credits nothing; a whole period starts now.
                        Case{0, 0, 0, 300, true}, Case{0, -500, 0, 300, true}}) {
    // A new proxy for each case, so that a clock started by the case before cannot pass for this
    // one's.
    LuckDrawProxy p;
    G::luckDrawFreeCount = k.spins;
    G::luckDrawRefreshTime = std::floor(Now()) - k.elapsed;
    p.TimerPlay();
    EXPECT_EQ(G::luckDrawFreeCount, k.after) << k.spins << " after " << k.elapsed;
    EXPECT_EQ(p.running(), k.running) << k.spins << " after " << k.elapsed;
    if (k.running) {
      EXPECT_DOUBLE_EQ(G::luckDrawCurTime, k.left) << k.spins << " after " << k.elapsed;
    }
    // A stopped clock keeps no refresh time: zero stands for no period in progress.
    if (!k.running) {
      EXPECT_EQ(G::luckDrawRefreshTime, 0);
    }
  }
}

TEST_F(LuckWheel, TheClockAddsASpinEachPeriodAndStartsAgainAtOnceWhenOneIsSpent) {
  auto& p = luck();
  G::luckDrawFreeCount = 1;
  // With no refresh time there is no absence to credit, and the first period starts whole.
  G::luckDrawRefreshTime = 0;
  p.TimerPlay();
  EXPECT_DOUBLE_EQ(G::luckDrawCurTime, 300);
  // Half a second over the period, so the first spin is credited by then; the next 300 s bring the
  // third, which stops the clock.
  Seconds(300.5);
  EXPECT_EQ(G::luckDrawFreeCount, 2);
  Seconds(300);
  EXPECT_EQ(G::luckDrawFreeCount, 3);
  EXPECT_FALSE(p.running());
  // No throw is set on the die here, so whichever row wins is accepted; what matters is that the
  // draw takes one spin from the full store.
  ASSERT_GE(p.OnPlay(), 0);
  EXPECT_EQ(G::luckDrawFreeCount, 2);
  p.TimerPlay();
  EXPECT_TRUE(p.running());
  EXPECT_DOUBLE_EQ(G::luckDrawCurTime, 300);
}

TEST_F(LuckWheel, ASpinNeedsAStoredSpinAndSettlesSpinAndPrizeAtTheDraw) {
  auto& p = luck();
  // The running sums are 10 and 20, so a throw of 15 wins index 1, the row of 60 diamonds.
  p.SetTable({Row(1, 10, LuckDrawProxy::Diamonds, 10), Row(2, 10, LuckDrawProxy::Diamonds, 60)});
  int turned = -1;
  p.onPlay = [&](int i) { turned = i; };
  G::luckDrawFreeCount = 0;
  G::diamond = 0;
  die_->next = {15};
  EXPECT_EQ(p.OnPlay(), -1);
  // OnReward refuses on its own too when no spin is stored; a refusal must leave spins, diamonds
  // and the turn callback untouched.
  EXPECT_FALSE(p.OnReward(0));
  EXPECT_EQ(G::luckDrawFreeCount, 0);
  EXPECT_FLOAT_EQ(G::diamond, 0);
  EXPECT_EQ(turned, -1);
  G::luckDrawFreeCount = 1;
  // Set again, so this draw does not depend on whether the refused one used up its throw.
  die_->next = {15};
  EXPECT_EQ(p.OnPlay(), 1);
  // Paid before the wheel has turned: leaving mid-turn loses neither the spin nor the prize.
  EXPECT_EQ(turned, 1);
  EXPECT_EQ(p.lastIndex(), 1);
  EXPECT_EQ(G::luckDrawFreeCount, 0);
  EXPECT_FLOAT_EQ(G::diamond, 60);
}

TEST_F(LuckWheel, ThePrizeFollowsTheKindOfTheRow) {
  auto& p = luck();
  double hour = board().offlineMgr()->GetOfflineByTime(3600);
  // With an hour worth nothing, the gold check below would hold even if no gold were paid.
  ASSERT_GT(hour, 0);
  p.SetTable({Row(1, 1, LuckDrawProxy::Diamonds, 10), Row(2, 1, LuckDrawProxy::Nothing, 99),
              Row(3, 1, LuckDrawProxy::Buff, 300), Row(4, 1, LuckDrawProxy::Gold, 2.7),
              Row(5, 1, LuckDrawProxy::Boxes, 2.9)});
  auto queued = [&] { return board().giftMgr()->giftHelper()->GetSaved().size(); };
  std::size_t boxes = queued();
  G::luckDrawFreeCount = 10;
  G::diamond = 0;
  double gold = G::gold;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(p.OnReward(i));
  EXPECT_FLOAT_EQ(G::diamond, 10);
  EXPECT_DOUBLE_EQ(EarningBuffManager::Instance().GetBuff(), 1 + LuckDrawProxy::kBuffValue);
  EXPECT_DOUBLE_EQ(EarningBuffManager::Instance().GetNormalBuffTime(), 300);
  // The Buff row is paid before the Gold row, yet the gold is two hours at the rate read before
  // the buff.
  EXPECT_DOUBLE_EQ(G::gold - gold, 2 * hour);
  EXPECT_EQ(queued() - boxes, 2u);
  // Five rewards take five of the ten spins; the row that gives nothing costs one as well.
  EXPECT_EQ(G::luckDrawFreeCount, 5);
}

TEST_F(LuckWheel, TheButtonShowsPastLevelTenWhenTheWheelHasSomethingToWin) {
  auto& m = LuckDrawManager::Instance();
  for (auto [level, shown] : {std::pair{10, false}, std::pair{11, true}}) {
    // The stored level counts from 0: level 10 is held as 9 and level 11 as 10.
    G::venomLevelID = level - 1;
    EXPECT_EQ(m.CanShowBtn(), shown) << level;
  }
  // The level is still 11 from the loop, so the zero weights alone hide the button; the stored
  // spins below do not help a draw either.
  luck().SetTable({Row(1, 0), Row(2, 0)});
  EXPECT_FALSE(m.CanShowBtn());
  G::luckDrawFreeCount = 3;
  EXPECT_EQ(luck().OnPlay(), -1);
}

TEST_F(LuckWheel, TheFreeSpinIsSavedOnceUsed) {
  auto& m = LuckDrawManager::Instance();
  EXPECT_EQ(m.isFree, 1);
  // Moves the flag off its default first, so that the 1 read after the corrupt value shows Init
  // really set it again.
  m.SetNotFree();
  prefs().SetString(LuckDrawManager::kFreeKey, "x");
  m.Init();
  EXPECT_EQ(m.isFree, 1) << "a corrupt saved flag reads as its default";
  m.SetNotFree();
  m.Init();
  EXPECT_EQ(m.isFree, 0);
}

}  // namespace
