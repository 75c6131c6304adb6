/*
 * Drives the Runtime's timers by stepping frames of 1/60 second and compares the frame numbers at
 * which callbacks ran. A duration of 0.5 is therefore due after 30 frames and 1.0 after 60. The
 * tests cover looping, pausing, real time against scaled time, owners, and callbacks that change
 * the timers while these are being run.
 */
#include <gtest/gtest.h>

#include "engine/EngineTest.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

using namespace engine;

class Timers : public EngineTest {
 protected:
  TimerService& timers = rt.timers();
  // Frame numbers (from 1) at which a callback ran.
  std::vector<int> fired;
  // The frame is read when the callback runs, not when Mark is called. The lambda keeps this
  // fixture's address, so it must not outlive the test.
  std::function<void()> Mark() {
    return [this] { fired.push_back(static_cast<int>(rt.time().frameCount())); };
  }
};

TEST_F(Timers, FiresOnTheFrameItsDurationIsReached) {
  struct Case {
    float duration;
    bool looped;
    int frames;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {1.0f, false, 120, {60}},      // float sums of 1/60 fall short of 1; the timer must not
      {60.0f, false, 3700, {3600}},  // fire a frame late
      {0.5f, true, 120, {30, 60, 90, 120}},
      // 2.4 frames a period: the time past each period opens the next, so ten frames hold four.
      {0.04f, true, 10, {3, 5, 8, 10}},
      {0.001f, true, 3, {1, 2, 3}},  // a loop shorter than a frame fires once a frame
      {0.0f, false, 3, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.duration << (c.looped ? " looped" : ""));
    // The frame count runs on from case to case, so the starting frame is subtracted before
    // comparing.
    const auto base = static_cast<int>(rt.time().frameCount());
    fired.clear();
    timers.Register(c.duration, Mark(), {.isLooped = c.looped});
    rt.StepFrames(c.frames);
    // Looped timers would otherwise go on firing into the next case.
    timers.CancelAll();
    for (int& f : fired) f -= base;
    EXPECT_EQ(fired, c.expected);
  }
}

TEST_F(Timers, UpdateSeesElapsedUpToTheDuration) {
  std::vector<float> seen;
  // 0.05 seconds is three frames, so the fourth step must not call onUpdate again. The last value
  // is the duration itself, not a sum that overshoots it. A null completion callback is allowed.
  auto h = timers.Register(0.05f, nullptr, {.onUpdate = [&](float e) { seen.push_back(e); }});
  rt.StepFrames(4);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 1.0f / 60, 1e-6);
  EXPECT_FLOAT_EQ(seen[2], 0.05f);
  EXPECT_TRUE(timers.IsDone(h));
}

TEST_F(Timers, PauseHoldsAndResumeGoesOn) {
  auto h = timers.Register(1.0f, Mark());
  rt.StepFrames(30);
  timers.Pause(h);
  EXPECT_TRUE(timers.IsPaused(h));
  rt.StepFrames(100);
  EXPECT_NEAR(timers.GetTimeElapsed(h), 0.5f, 1e-5);
  EXPECT_NEAR(timers.GetTimeRemaining(h), 0.5f, 1e-5);
  timers.Resume(h);
  rt.StepFrames(30);
  // 30 frames run, 100 paused and 30 more make frame 160; the time before the pause is kept.
  EXPECT_EQ(fired, (std::vector<int>{160}));
}

TEST_F(Timers, GameTimeStandsStillAtTimeScaleZeroRealTimeRuns) {
  auto game = timers.Register(0.5f, Mark());
  auto real = timers.Register(0.5f, Mark(), {.useRealTime = true});
  rt.time().SetTimeScale(0);
  rt.StepFrames(60);
  // Only the real-time timer can have fired, since scaled time has not moved during these 60
  // frames.
  EXPECT_EQ(fired, (std::vector<int>{30}));
  EXPECT_FALSE(timers.IsDone(game));
  EXPECT_TRUE(timers.IsDone(real));
  rt.time().SetTimeScale(1);
  rt.StepFrames(30);
  // The game timer starts counting after frame 60 and needs its full 30 frames, hence 90.
  EXPECT_EQ(fired, (std::vector<int>{30, 90}));
}

TEST_F(Timers, LoopCancelledFromItsOwnCallbackStops) {
  // Declared before Register because the callback captures it by reference and reads it only once
  // the timer has fired.
  TimerHandle h;
  int count = 0;
  h = timers.Register(0.1f,
                      [&] {
                        if (++count == 2) timers.Cancel(h);
                      },
                      {.isLooped = true});
  rt.StepFrames(60);
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(timers.IsDone(h));
  EXPECT_EQ(timers.activeCount(), 0u);
}

TEST_F(Timers, CancelFromTheUpdateCallbackSkipsCompletion) {
  TimerHandle h;
  // The update in the first frame cancels the timer, well before its third frame would complete
  // it.
  h = timers.Register(0.05f, Mark(), {.onUpdate = [&](float) { timers.Cancel(h); }});
  rt.StepFrames(10);
  EXPECT_TRUE(fired.empty());
}

TEST_F(Timers, RegisteredFromACallbackStartsNextFrame) {
  timers.Register(0.5f, [&] { timers.Register(0.5f, Mark()); });
  rt.StepFrames(100);
  // The outer timer fires in frame 30; the inner one then needs frames 31 to 60.
  EXPECT_EQ(fired, (std::vector<int>{60}));  // first ticked in frame 31
}

TEST_F(Timers, DestroyedOwnerCancels) {
  Object& o = Object::Create("o");
  auto h = timers.Register(0.5f, Mark(), {.owner = o.handle()});
  rt.StepFrames(10);
  // Destroyed in frame 10, well before the timer is due in frame 30.
  rt.scene().Destroy(o);
  rt.StepFrames(60);
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(timers.IsDone(h));
}

TEST_F(Timers, OwnerGoneBeforeRegisteringCancels) {
  Handle<Object> gone;
  {
    Object& o = Object::Create("o");
    gone = o.handle();
    rt.scene().DestroyImmediate(o);
  }
  // Makes sure the handle really refers to a dead object. An owner that is already gone must
  // cancel the timer, unlike giving no owner at all.
  ASSERT_TRUE(gone.weak().expired());
  timers.Register(0.1f, Mark(), {.owner = gone});
  rt.StepFrames(30);
  EXPECT_TRUE(fired.empty());
}

TEST_F(Timers, CancelAllAndUnknownHandles) {
  timers.Register(0.1f, Mark());
  timers.Register(0.2f, Mark(), {.isLooped = true});
  timers.CancelAll();
  rt.StepFrames(30);
  EXPECT_TRUE(fired.empty());
  // An id that no Register call here returned counts as done with no time left, so callers may
  // keep stale handles.
  EXPECT_TRUE(timers.IsDone(TimerHandle{12345}));
  EXPECT_EQ(timers.GetTimeRemaining(TimerHandle{12345}), 0.0f);
}

// A timer paused by hand stays paused through ResumeAll, whether that happened before or during
// PauseAll. PauseAll holds only the timers present when it is called, so one registered later runs
// until the next PauseAll.
TEST_F(Timers, ResumeAllResumesOnlyWhatPauseAllPaused) {
  auto before = timers.Register(1.0f, Mark());  // paused by hand before PauseAll
  auto running = timers.Register(1.0f, Mark());
  auto byHand = timers.Register(1.0f, Mark());  // paused by hand while all are paused
  timers.Pause(before);
  timers.PauseAll();
  timers.Pause(byHand);
  auto later = timers.Register(1.0f, Mark());  // started between two unmatched PauseAll calls
  rt.StepFrames(30);
  timers.PauseAll();
  rt.StepFrames(30);
  // One call undoes both PauseAll calls; they are not counted as pairs.
  timers.ResumeAll();
  timers.ResumeAll();  // a second one has nothing left to undo
  const std::pair<TimerHandle, bool> paused[] = {
      {before, true}, {running, false}, {byHand, true}, {later, false}};
  for (auto [h, want] : paused) EXPECT_EQ(timers.IsPaused(h), want) << h.id;
  EXPECT_NEAR(timers.GetTimeElapsed(later), 0.5f, 1e-5) << "held by the second PauseAll";
  EXPECT_EQ(timers.GetTimeElapsed(running), 0.0f);
  rt.StepFrames(60);
  // At frame 60 `later` has half its second behind it and fires 30 frames on, at 90. `running` was
  // held from the start and needs all 60, so it fires at 120.
  EXPECT_EQ(fired, (std::vector<int>{90, 120}));  // `later`, then `running`
  EXPECT_EQ(timers.GetTimeElapsed(before), 0.0f);
}
