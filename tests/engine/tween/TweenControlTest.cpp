/*
 * Covers stopping, completing, pausing and resuming tweens, through a tween's own handle, by
 * target object, or for the whole manager at once. A second object carries tweens that a call
 * aimed at `obj` must leave alone. Killing with `true` jumps to the end and runs the completion
 * callback, while a plain kill leaves the value where it was.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenFixture.h"

using namespace engine;

class TweenControl : public TweenTest {
 protected:
  Object& other = Object::Create("other");
};

TEST_F(TweenControl, KillByTargetReachesItsTweensAndTheSequencesHoldingOne) {
  Tween a = Tween::MoveLocalX(obj, 10, 1);
  Tween b = Tween::Scale(obj, 2.0f, 1);
  Tween c = Tween::MoveLocalX(other, 10, 1);
  Sequence s = Sequence::Create().Append(Tween::MoveLocalY(other, 1, 1)).Append(Tween::MoveLocalY(obj, 1, 1));
  EXPECT_TRUE(tm.IsTweening(obj));
  // Counts `a`, `b` and the sequence, which is hit through its second part alone and dies whole.
  // `c` and the sequence's first part both move `other`, yet only `c` lives on.
  EXPECT_EQ(tm.Kill(obj), 3);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_FALSE(s.IsActive());
  EXPECT_TRUE(c.IsActive());
  EXPECT_FALSE(tm.IsTweening(obj));
  Seconds(0.5);
  EXPECT_EQ(obj.transform().localPosition.x, 0);
  EXPECT_GT(other.transform().localPosition.x, 0);
  EXPECT_EQ(tm.activeCount(), 1u);
}

TEST_F(TweenControl, KillWithAndWithoutCompleting) {
  struct Case {
    bool byTarget, complete;
  };
  for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << (c.byTarget ? "by target" : "by handle")
                                    << (c.complete ? ", completing" : ""));
    // The object is shared by the four cases, so each has to start from 0 again.
    obj.transform().localPosition = {};
    int completes = 0;
    Tween t = Tween::MoveLocalX(obj, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Seconds(0.5);
    if (c.byTarget)
      tm.Kill(obj, c.complete);
    else
      t.Kill(c.complete);
    Seconds(1);
    EXPECT_NEAR(obj.transform().localPosition.x, c.complete ? 10 : 5, 1e-3);
    EXPECT_EQ(completes, c.complete ? 1 : 0);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenControl, CompletingAnEndlessTweenOnlyStopsIt) {
  int completes = 0;
  Tween t = Value(10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
  Seconds(1.5);
  t.Kill(true);
  // An endless yoyo has no end to jump to. At 1.5 s it is half way back, and that value stays.
  EXPECT_NEAR(value, 5, 1e-3);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, CompletingASequenceRunsItsRemainingCallbacks) {
  std::vector<int> ran;
  Sequence s = Sequence::Create()
                   .AppendCallback([&] { ran.push_back(0); })
                   .Append(Tween::MoveLocalX(obj, 10, 1))
                   .AppendCallback([&] { ran.push_back(1); })
                   .Append(Tween::MoveLocalY(obj, 10, 1));
  s.OnComplete([&] { ran.push_back(2); });
  Seconds(0.5);
  // Callback 0 ran in the first frame and must not run again. Completing plays the rest of the
  // timeline in order, so both moves reach 10 although the second had not begun.
  s.Kill(true);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(obj.transform().localPosition, glm::vec3(10, 10, 0));
}

TEST_F(TweenControl, CompletingANeverTickedTweenJumpsToItsEnd) {
  obj.transform().localPosition.x = 3;
  // Neither the delay nor the missing first tick holds the jump back.
  Tween::MoveLocalX(obj, 10, 1).SetDelay(5).Kill(true);
  EXPECT_EQ(obj.transform().localPosition.x, 10);
}

TEST_F(TweenControl, PauseAndPlayByTargetAndAll) {
  Tween a = Value(10, 1).SetTarget(obj);
  Tween b = Tween::MoveLocalX(other, 10, 1).SetEase(Ease::Linear);
  // Reaches `a` only through SetTarget, since its setter writes a plain float; `b` moves on.
  tm.Pause(obj);
  Seconds(0.5);
  EXPECT_EQ(value, 0);
  EXPECT_NEAR(other.transform().localPosition.x, 5, 1e-3);
  tm.Play(obj);
  // No frame passes between the two calls, so `a` is paused again before it can move.
  tm.PauseAll();
  Seconds(0.5);
  EXPECT_EQ(value, 0);
  EXPECT_NEAR(other.transform().localPosition.x, 5, 1e-3);
  tm.PlayAll();
  Seconds(0.5);
  EXPECT_NEAR(value, 5, 1e-3);
  EXPECT_NEAR(other.transform().localPosition.x, 10, 1e-3);
  tm.KillAll();
  EXPECT_EQ(tm.activeCount(), 0u);
  EXPECT_FALSE(a.IsActive());
}

TEST_F(TweenControl, KillAllCompletingFromACallback) {
  int completes = 0;
  Value(10, 1).OnComplete([&] { ++completes; });
  // This tween ends in the first frame and completes the other from inside the manager's own tick.
  // The value goes straight to 10 instead of 10/60, and the callback runs once even though the
  // list of tweens changes during the tick.
  Tween::MoveLocalX(other, 10, 1.0f / 60).OnComplete([&] { tm.KillAll(true); });
  rt.Step(1.0f / 60);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(tm.activeCount(), 0u);
}
