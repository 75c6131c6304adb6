#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameTimerHelper.h"
#include "core/GameTimers.h"
#include "engine/Runtime.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::string kKey = GameTimers::GAMETIMER_SPEED_UP;

class GameTimerHelperTest : public ::testing::Test {
 protected:
  GameTimerHelperTest() { GameTimerHelper::ResetForTests(); }
  ~GameTimerHelperTest() override { GameTimerHelper::ResetForTests(); }

  static GameTimerHelper& helper() { return GameTimerHelper::Instance(); }
  // Registers kKey with an onUpdate that records what it is given.
  void RegisterRecorder() {
    helper().Register(kKey, [this](float elapsed) { seen.push_back(elapsed); });
  }

  engine::Runtime rt;
  std::vector<float> seen;
};

void ExpectKeyIsExist(const std::function<void()>& registerAgain) {
  try {
    registerAgain();
    ADD_FAILURE() << "a second registration was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "GameTimerHelper key is exist");
  }
}

}  // namespace

TEST_F(GameTimerHelperTest, AKeyIsRegisteredOnceAndKeepsItsFirstCallback) {
  EXPECT_FALSE(helper().HasTimer(kKey));
  std::vector<std::string> calls;
  helper().Register(kKey, GameTimerArg{[&](float) { calls.push_back("first"); }, {}});
  EXPECT_TRUE(helper().HasTimer(kKey));

  ExpectKeyIsExist([&] { helper().Register(kKey, [&](float) { calls.push_back("second"); }); });
  ExpectKeyIsExist([&] { helper().Register(kKey, GameTimerArg{}); });

  helper().Play(kKey, 1.0f);
  rt.StepFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

// The period runs in game time; onUpdate sees it grow every frame and gets the full second in the
// frame the period ends, and the next period starts with what that frame overran (here only the
// rounding of sixty float frames).
TEST_F(GameTimerHelperTest, OnUpdateReachesTheFullPeriodAtItsEndInGameTime) {
  struct Case {
    float timeScale;
    int frames;  // frames of 1/60 s in one period of 1 s
  };
  for (Case c : {Case{1.0f, 60}, Case{0.5f, 120}}) {
    SCOPED_TRACE(c.timeScale);
    GameTimerHelper::ResetForTests();
    engine::Runtime run;
    run.time().SetTimeScale(c.timeScale);
    seen.clear();
    RegisterRecorder();
    run.StepFrames(5);
    EXPECT_TRUE(seen.empty());  // registered, not playing

    helper().Play(kKey, 1.0f);
    int frames = 0;
    while ((seen.empty() || seen.back() < 1.0f) && frames <= 2 * c.frames) {
      run.Step(kFrame);
      ++frames;
    }
    EXPECT_EQ(seen.back(), 1.0f);  // the full period, never more
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(frames));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

    run.Step(kFrame);
    EXPECT_NEAR(seen.back(), kFrame * c.timeScale, 1e-6);
  }
}

TEST_F(GameTimerHelperTest, PlayRestartsThePeriod) {
  RegisterRecorder();
  helper().Play(kKey, 1.0f);
  rt.StepFrames(30);
  EXPECT_NEAR(seen.back(), 0.5f, 1e-4f);

  helper().Play(kKey, 1.0f);
  EXPECT_EQ(rt.timers().activeCount(), 1u);  // the running one was cancelled
  seen.clear();
  rt.StepFrames(45);  // past the end of the first period
  EXPECT_FLOAT_EQ(seen.front(), kFrame);
  EXPECT_LT(seen.back(), 1.0f);
  EXPECT_EQ(seen.size(), 45u);
}

TEST_F(GameTimerHelperTest, CancelStopsTheTimerAndKeepsTheKey) {
  RegisterRecorder();
  EXPECT_FALSE(helper().IsPlaying(kKey));
  helper().Play(kKey, 1.0f);
  rt.StepFrames(10);
  EXPECT_TRUE(helper().IsPlaying(kKey));
  helper().Cancel(kKey);
  helper().Cancel(kKey);
  EXPECT_FALSE(helper().IsPlaying(kKey));
  rt.StepFrames(120);
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(rt.timers().activeCount(), 0u);

  EXPECT_TRUE(helper().HasTimer(kKey));
  ExpectKeyIsExist([&] { RegisterRecorder(); });
  helper().Play(kKey, 1.0f);
  rt.StepFrames(1);
  EXPECT_FLOAT_EQ(seen.back(), kFrame);  // a new period
}

TEST_F(GameTimerHelperTest, UnknownKeysDoNothing) {
  RegisterRecorder();
  helper().Play("GAMETIMER_UNKNOWN", 1.0f);
  helper().Cancel("GAMETIMER_UNKNOWN");
  EXPECT_FALSE(helper().HasTimer("GAMETIMER_UNKNOWN"));
  EXPECT_EQ(rt.timers().activeCount(), 0u);
  rt.StepFrames(5);
  EXPECT_TRUE(seen.empty());
}
