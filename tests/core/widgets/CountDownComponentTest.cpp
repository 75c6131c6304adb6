/*
 * Drives CountDownComponent with a stepped runtime and compares the times its listener was given.
 * Stepped counting, the default, reports once per full second; smooth counting, with isDuration
 * off, reports on each frame. The fixture's listener appends to reports, so both the order and the
 * number of calls are checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/widgets/CountDownComponent.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"

namespace {

class CountDown : public ::testing::Test {
 protected:
  CountDown() : c(engine::Object::Create("timer").AddComponent<CountDownComponent>()) {
    c.AddListener([this](double t) { reports.push_back(t); });
  }
  // Declared before c, so the runtime exists when c's initialiser creates the timer object.
  engine::Runtime rt;
  CountDownComponent& c;
  std::vector<double> reports;
};

}  // namespace

TEST_F(CountDown, SteppedCountingReportsOncePerStepDownToTheFirstNegativeThenStaysSilent) {
  c.Play(3);
  EXPECT_EQ(c.durationTime, 3);
  rt.StepSeconds(0.9);
  EXPECT_TRUE(reports.empty()) << "nothing during the first step";
  rt.StepSeconds(0.1);
  EXPECT_EQ(reports, std::vector<double>{2}) << "the step ends on the frame that completes it";
  rt.StepSeconds(3.0);
  EXPECT_EQ(reports, (std::vector<double>{2, 1, 0, -1}));
  rt.StepSeconds(3.0);
  EXPECT_EQ(reports.size(), 4u);
  EXPECT_FALSE(c.isPause) << "stepped counting does not pause itself";
}

TEST_F(CountDown, APartialStepLeftFromBeforeAPlayWithoutStopCountsTowardsTheFirst) {
  c.Play(10);
  rt.StepSeconds(0.5);
  c.Play(5);
  // The 0.5 s left over plus 0.55 s completes a step, so 5 becomes 4; after the Stop further down,
  // 0.55 s alone does not.
  rt.StepSeconds(0.55);
  EXPECT_EQ(reports, std::vector<double>{4});
  reports.clear();
  c.Play(10);
  rt.StepSeconds(0.5);
  c.Stop();
  c.Play(5);
  rt.StepSeconds(0.55);
  EXPECT_TRUE(reports.empty()) << "Stop clears the partial step";
}

TEST_F(CountDown, PauseAndResumeKeepTheRemainingTimeAndThePartialStep) {
  c.Play(3);
  rt.StepSeconds(1.5);
  c.Pause();
  // None of these 5 s count: the half step waits, and 0.5 + 0.55 s completes it after Resume.
  rt.StepSeconds(5);
  EXPECT_EQ(reports, std::vector<double>{2});
  c.Resume();
  rt.StepSeconds(0.55);
  EXPECT_EQ(reports, (std::vector<double>{2, 1}));
}

TEST_F(CountDown, SmoothCountingFollowsGameOrRealTimeAndPausesBelowZero) {
  c.isDuration = false;
  c.Play(1);
  rt.StepFrames(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0], 1 - 1 / 60.0, 1e-6);

  rt.time().SetTimeScale(0);
  rt.StepSeconds(0.5);
  EXPECT_NEAR(c.curTime(), 1 - 1 / 60.0, 1e-6) << "game time stands still";
  c.isScale = false;
  rt.StepSeconds(0.5);
  EXPECT_NEAR(c.curTime(), 0.5 - 1 / 60.0, 1e-3) << "real time goes on";
  rt.StepSeconds(1.0);
  EXPECT_TRUE(c.isPause);
  EXPECT_LT(reports.back(), 0);
  // One frame is 1/60 s, so the first negative report cannot lie as far as two frames below zero.
  EXPECT_GT(reports.back(), -1 / 30.0) << "stops at the first negative report";
  std::size_t n = reports.size();
  rt.StepSeconds(1.0);
  EXPECT_EQ(reports.size(), n);
  rt.time().SetTimeScale(1);
}

TEST_F(CountDown, WithoutAListenerItStillCounts) {
  c.AddListener(nullptr);
  c.Play(2);
  rt.StepSeconds(1.0);
  EXPECT_DOUBLE_EQ(c.curTime(), 1);
}
