// The board's clocks follow game time whatever the frame rate: frames shorter than the board's tick
// do not fire it every frame, and what they add up to is still credited.
#include <cmath>

#include "BoardFixture.h"
#include "economy/merge/IMergeGiftHelper.h"

namespace {

using board::BoardTest;
using board::G;

// Sums the time the board hands its gift scheduler.
class TimeSum : public IMergeGiftHelper {
 public:
  explicit TimeSum(double& sum) : sum_(sum) {}
  void OnUpdate(float time) override { sum_ += time; }

 private:
  double& sum_;
};

class BoardFrameRate : public BoardTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // Intervals that do not divide a minute, so that no payout falls on its last frame.
    std::vector<MergeTargetStruct> rows;
    const std::pair<const char*, double> planes[] = {{"2", 7}, {"3", 11}, {"5", 13}, {"8", 17}};
    for (int id = 1; id <= 4; ++id) {
      MergeTargetStruct p = board::Plane(id, "100", 1.1);
      p.Earning = planes[id - 1].first;
      p.EarningDistance = planes[id - 1].second;
      if (id == 4) p.MergeID = -1;
      rows.push_back(p);
    }
    UsePlaneTable(rows);
    Build();
    G::NewPlayerGuideIndex = -1;
  }
};

TEST_P(BoardFrameRate, AMinuteOfGameTimeEarnsTheSameAtEveryFrameRate) {
  const int fps = GetParam();
  ASSERT_EQ(IdOn(0), 1);
  ASSERT_TRUE(board().SpawnNewTarget(2));
  ASSERT_TRUE(board().SpawnNewTarget(3));
  double handedToGifts = 0;
  board().InitGift({}, std::make_unique<TimeSum>(handedToGifts));

  // What a minute of game time pays, from the table alone.
  double expected = 0;
  for (int id = 1; id <= 3; ++id) {
    const MergeTargetData& d = board().GetMergeTargetData(id);
    expected += d.EarningValue() * d.earningDistance * std::floor(60 / d.earningDistance);
  }
  const double gold = G::gold;
  const float dt = 1.0f / static_cast<float>(fps);
  runtime_->StepFrames(60 * fps, dt);
  ASSERT_NEAR(runtime_->time().time(), 60, 1e-3);

  EXPECT_DOUBLE_EQ(G::gold - gold, expected) << fps << " frames a second";
  for (int slot = 0; slot < 3; ++slot) {
    const PlaneMTarget* p = PlaneOn(slot);
    ASSERT_NE(p, nullptr);
    // Each clock stands where a minute leaves it, short of at most the tick not yet due.
    float due = std::fmod(60.0f, p->data.earningDistance);
    EXPECT_NEAR(p->curTime(), due - MergeSystem::kTickSeconds / 2, MergeSystem::kTickSeconds / 2 + 1e-3)
        << "plane " << p->id << " at " << fps << " frames a second";
  }
  EXPECT_LE(handedToGifts, 60 + 1e-3);
  EXPECT_GE(handedToGifts, 60 - MergeSystem::kTickSeconds - 1e-3) << "the gift boxes' clock lost time";
}

INSTANTIATE_TEST_SUITE_P(Rates, BoardFrameRate, ::testing::Values(30, 60, 144, 240),
                         [](const auto& p) { return std::to_string(p.param) + "fps"; });

TEST_F(BoardFrameRate, TheGiftQueueCountsTheTimeTheBoardCredits) {
  auto* helper = board().giftMgr()->GetHelper<PlaneMGiftHelper>();
  ASSERT_NE(helper, nullptr);
  helper->AddCache(PlaneMGiftHelper::Middle);
  // No frame has run: only the time handed over can count.
  helper->OnUpdate(PlaneMGiftHelper::kDrainSeconds / 2);
  EXPECT_EQ(helper->cacheList().size(), 1u);
  helper->OnUpdate(PlaneMGiftHelper::kDrainSeconds / 2);
  EXPECT_TRUE(helper->cacheList().empty());
  EXPECT_EQ(board().giftMgr()->GetData().size(), 1u);
}

}  // namespace
