/*
 * Plays sequences frame by frame on the fixture's manual runtime and checks where the parts leave
 * the object and in which frame callbacks run. Parts are added before the first step, since a
 * sequence that has been ticked refuses more. Most position checks use linear parts, so an
 * expected value is simply the elapsed share of the way. Callback checks compare a list of
 * "name@frame" strings, which pins the order and the frame at once.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/tween/TweenFixture.h"

using namespace engine;

namespace {
Tween LinearX(Object& o, float to, float d) {
  return Tween::MoveLocalX(o, to, d).SetEase(Ease::Linear);
}
Tween LinearY(Object& o, float to, float d) {
  return Tween::MoveLocalY(o, to, d).SetEase(Ease::Linear);
}
}  // namespace

class SequenceTest : public TweenTest {
 protected:
  std::vector<std::string> calls;
  // The returned callback reads the frame count when it runs, not when it is made. It writes to
  // the fixture's `calls`, so it must not run after the fixture is gone.
  std::function<void()> Note(std::string what) {
    return [this, what] { calls.push_back(what + "@" + std::to_string(rt.time().frameCount())); };
  }
};

TEST_F(SequenceTest, AppendedPartsPlayInTurnAndTakeTheirStartWhenReached) {
  // Both parts are made while x is 0. Had the second taken its start then, it would run from 0 to
  // 0 and x would be 0 at 1.5 s instead of 5.
  Sequence s = Sequence::Create().Append(LinearX(obj, 10, 1)).Append(LinearX(obj, 0, 1));
  EXPECT_FLOAT_EQ(s.duration(), 2);
  Seconds(0.5);
  EXPECT_NEAR(local().x, 5, 1e-3);
  Seconds(1);
  EXPECT_NEAR(local().x, 5, 1e-3);  // the second part runs from 10, where the first left it
  Seconds(0.5);
  EXPECT_NEAR(local().x, 0, 1e-3);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinAndInsertOverlap) {
  Sequence s = Sequence::Create()
                   .Append(LinearX(obj, 10, 1))
                   .Join(LinearY(obj, 20, 1))
                   .Insert(0.5f, Tween::MoveLocalZ(obj, 4, 1).SetEase(Ease::Linear));
  // The length is the latest end of a part: z starts at 0.5 and lasts 1. After 1 s it is half way,
  // at 2 of 4.
  EXPECT_FLOAT_EQ(s.duration(), 1.5f);
  Seconds(1);
  EXPECT_NEAR(local().x, 10, 1e-3);
  EXPECT_NEAR(local().y, 20, 1e-3);
  EXPECT_NEAR(local().z, 2, 1e-3);
}

TEST_F(SequenceTest, IntervalsAndCallbacksFireOnTime) {
  Sequence::Create()
      .AppendCallback(Note("a"))
      .AppendInterval(0.5f)
      .AppendCallback(Note("b"))
      .InsertCallback(0.25f, Note("c"))
      .OnComplete(Note("done"));
  Seconds(1);
  // A callback at time 0 runs in the first frame, numbered 1. The others follow at 60 frames a
  // second: 0.25 s is frame 15 and 0.5 s is frame 30. Insertion places "c" before "b" although it
  // was added later, and "done" follows the last callback within the same frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"a@1", "c@15", "b@30", "done@30"}));
}

TEST_F(SequenceTest, DelayOfTheWholeSequence) {
  Sequence::Create().AppendCallback(Note("a")).Append(LinearX(obj, 10, 1)).SetDelay(1);
  rt.StepFrames(59);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(local().x, 0);
  // 90 frames in all make 1.5 s: 1 s of delay, then half of the move.
  rt.StepFrames(31);
  EXPECT_EQ(calls, (std::vector<std::string>{"a@60"}));
  EXPECT_NEAR(local().x, 5, 1e-3);
}

TEST_F(SequenceTest, RestartLoopsRewindTheParts) {
  int completes = 0;
  Sequence::Create().InsertCallback(0, Note("start")).Append(LinearX(obj, 10, 1)).SetLoops(2).OnComplete([&] {
    ++completes;
  });
  Seconds(1.5);
  EXPECT_NEAR(local().x, 5, 1e-3);
  Seconds(1);
  EXPECT_NEAR(local().x, 10, 1e-3);
  // 60 frames of 1/60 s come to a hair over 1 s: the second loop begins in frame 60
  EXPECT_EQ(calls, (std::vector<std::string>{"start@1", "start@60"}));
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, RewoundTimelinesRunTheirFirstCallbacksAgain) {
  Sequence inner = Sequence::Create().AppendCallback(Note("inner")).AppendInterval(0.5f);
  // Without SetAutoKill(false) the sequence would be dead after its second loop and Restart would
  // do nothing. One loop is 0.5 s, so the second begins in frame 30, and the rewind has to reach
  // the nested sequence's callback at time 0 too.
  Tween outer = Sequence::Create().AppendCallback(Note("outer")).Append(inner).SetLoops(2).SetAutoKill(false);
  rt.StepFrames(60);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer@1", "inner@1", "outer@30", "inner@30"}));
  calls.clear();
  outer.Restart();
  rt.Step(1.0f / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer@61", "inner@61"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Sequence::Create().Append(LinearX(obj, 10, 1)).Append(LinearY(obj, 10, 1)).SetLoops(2, LoopType::Yoyo);
  Seconds(2.5);  // half way back through the second part
  EXPECT_NEAR(local().x, 10, 1e-3);
  EXPECT_NEAR(local().y, 5, 1e-3);
  // At 3.5 s the timeline has run back to 0.5 s: y is at its start again and x half way.
  Seconds(1);
  EXPECT_NEAR(local().x, 5, 1e-3);
  EXPECT_NEAR(local().y, 0, 1e-3);
  Seconds(0.5);
  EXPECT_NEAR(local().x, 0, 1e-3);
}

TEST_F(SequenceTest, EaseActsOnTheWholeTimeline) {
  Sequence::Create().Append(LinearX(obj, 10, 1)).SetEase(Ease::OutQuad);
  Seconds(0.5);
  // OutQuad turns half of the time into 0.75 of the timeline, where the linear part stands at 7.5.
  EXPECT_NEAR(local().x, 7.5f, 1e-3);
}

TEST_F(SequenceTest, OvershootingEaseStopsThePartsAtTheirEnds) {
  Sequence::Create().Append(LinearX(obj, 10, 1)).SetEase(Ease::OutBack);
  float most = 0;
  for (int i = 0; i < 60; ++i) {
    rt.Step(1.0f / 60);
    // The highest x of the whole run is kept, because the final value alone would not show a part
    // pushed beyond 10 on the way.
    most = std::max(most, local().x);
  }
  EXPECT_NEAR(most, 10, 1e-4);
  EXPECT_NEAR(local().x, 10, 1e-4);
}

TEST_F(SequenceTest, NestedPartsRunTheirOwnCallbacksAndLoops) {
  Sequence inner = Sequence::Create().AppendCallback(Note("inner")).Append(LinearY(obj, 4, 0.5f));
  Sequence::Create()
      .Append(LinearX(obj, 10, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("x done")))
      .Append(inner)
      .OnComplete(Note("outer done"));
  Seconds(0.75);
  EXPECT_NEAR(local().x, 5, 1e-3);
  Seconds(1);
  EXPECT_NEAR(local().x, 0, 1e-3);
  EXPECT_NEAR(local().y, 4, 1e-3);
  EXPECT_EQ(calls, (std::vector<std::string>{"x done@60", "inner@60", "outer done@90"}));
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, LongFrameRunsEveryLoopsCallbacks) {
  int starts = 0;
  Sequence::Create().AppendCallback([&] { ++starts; }).AppendInterval(0.25f).SetLoops(4);
  // One step of 1 s spans four loops of 0.25 s; none of their callbacks may be skipped.
  rt.Step(1.0f);
  EXPECT_EQ(starts, 4);
  EXPECT_EQ(tm.activeCount(), 0u);
}

TEST_F(SequenceTest, PartsThatCannotJoinAreRefused) {
  log::LogCapture logs;
  Tween running = LinearY(obj, 5, 1);
  rt.Step(1.0f / 60);
  // `running` has already been ticked, so it is refused and adds no length.
  Sequence s = Sequence::Create().Append(running);
  EXPECT_EQ(s.duration(), 0);
  EXPECT_TRUE(logs.Contains("cannot join"));

  Tween part = LinearX(obj, 5, 1);
  Sequence t = Sequence::Create().Append(part);
  s.Append(part);  // already in t
  s.Append(s);
  EXPECT_EQ(s.duration(), 0);
  // The empty `s` may still join `t`; that is what makes the following append a cycle.
  t.Append(s);
  s.Append(t);  // t would contain itself
  EXPECT_EQ(s.duration(), 0);

  // Drops the earlier refusals so that the last check sees only messages about `u`.
  logs.Clear();
  Sequence u = Sequence::Create().Append(LinearX(obj, 1, 1));
  rt.Step(1.0f / 60);
  u.Append(LinearX(obj, 2, 1));
  EXPECT_FLOAT_EQ(u.duration(), 1);
  EXPECT_TRUE(logs.Contains("takes no more parts"));
}

TEST_F(SequenceTest, EndlessPartPlaysOnce) {
  Sequence s = Sequence::Create().Append(LinearX(obj, 10, 1).SetLoops(-1, LoopType::Yoyo));
  // Counted as endless, the part would leave the sequence without a finite length; it counts as
  // one loop of 1 s.
  EXPECT_FLOAT_EQ(s.duration(), 1);
}

TEST_F(SequenceTest, ControlsOfANestedPartDoNothing) {
  Tween part = LinearX(obj, 10, 1);
  Sequence s = Sequence::Create().Append(part);
  // Once nested, a part is driven by its sequence alone, so its own handle neither stops nor ends
  // it. Killing the sequence ends the part with it.
  part.Pause();
  part.Kill();
  Seconds(0.5);
  EXPECT_NEAR(local().x, 5, 1e-3);
  EXPECT_TRUE(part.IsPlaying());
  s.Kill();
  EXPECT_FALSE(part.IsActive());
}
