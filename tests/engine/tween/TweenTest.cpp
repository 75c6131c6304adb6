/*
 * Drives single tweens through a manual runtime and checks the animated value, the state of the
 * handle and the callback counts at chosen times. The tests cover loops, transforms, colours,
 * shakes, text, time scale, delays, restarts, destroyed targets and calls made from within
 * callbacks. Most use linear easing so that a value can be worked out from the elapsed share of
 * the duration. Tweens write only when the runtime is stepped, apart from calls such as Restart
 * that act at once.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenFixture.h"

using namespace engine;

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Tween::MoveLocalX(obj, 10, 1);
  // Half of the time is 0.75 of the way under OutQuad; a linear tween would stand at 5.
  Seconds(0.5);
  EXPECT_NEAR(local().x, 7.5f, 1e-3);
}

TEST_F(TweenTest, Loops) {
  struct Case {
    LoopType type;
    int loops;
    double seconds;
    float value;
    bool active;
  };
  // A yoyo turns back on every second loop: 1.25 s is a quarter of the way back, 7.5, and two
  // loops end at the start value while three end at 10. Incremental loops add the whole distance
  // each time, so 2.5 s gives 20 + 5 = 25. Endless rows stay active however long they run.
  const Case cases[] = {
      {LoopType::Restart, 2, 1.5, 5, true},       {LoopType::Restart, 2, 2.0, 10, false},
      {LoopType::Yoyo, 2, 1.25, 7.5, true},       {LoopType::Yoyo, 2, 2.0, 0, false},
      {LoopType::Yoyo, 3, 3.0, 10, false},        {LoopType::Incremental, 3, 2.5, 25, true},
      {LoopType::Incremental, 3, 3.0, 30, false}, {LoopType::Yoyo, -1, 3.25, 7.5, true},
      {LoopType::Restart, -1, 10.5, 5, true},     {LoopType::Incremental, -1, 4.5, 45, true},
      {LoopType::Restart, 0, 1.0, 10, false},  // no loops means one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " x" << c.loops << " at " << c.seconds);
    value = 0;
    int completed = 0;
    Tween t = Value(10, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    Seconds(c.seconds);
    EXPECT_NEAR(value, c.value, 1e-3);
    EXPECT_EQ(t.IsActive(), c.active);
    EXPECT_EQ(completed, c.active ? 0 : 1);
    // An endless tween left alive would go on writing `value` during the next case.
    t.Kill();
  }
}

TEST_F(TweenTest, UpdateRunsEveryFrameAndCompleteOnce) {
  int updates = 0, completes = 0;
  Value(1, 0.5f).SetLoops(2).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
  rt.StepFrames(100);
  // Two loops of 0.5 s take 60 frames; the other 40 must add no update.
  EXPECT_EQ(updates, 60);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, MoveWorldAndLocalUnderAScaledParent) {
  Object& parent = Object::Create("parent");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().localScale = glm::vec3(2);
  Object& child = Object::Create("child", &parent);
  // World 14 under a parent at 10 with scale 2 is local (14 - 10) / 2 = 2. The other way round,
  // local y 1 is world y 2.
  Tween::Move(child, {14, 0, 0}, 1);
  Seconds(1);
  ExpectNear(child.transform().position(), {14, 0, 0});
  ExpectNear(child.transform().localPosition, {2, 0, 0});
  Tween::MoveLocal(child, {0, 1, 0}, 1);
  Seconds(1);
  ExpectNear(child.transform().localPosition, {0, 1, 0});
  ExpectNear(child.transform().position(), {10, 2, 0});
  // Moves the world y alone: world x stays at 10.
  Tween::MoveY(child, 6, 1);
  Seconds(1);
  ExpectNear(child.transform().position(), {10, 6, 0});
}

TEST_F(TweenTest, AxisTweensLeaveTheOtherAxesToOthers) {
  // Three tweens share one position. Each may write only its own axis, or the last one ticked
  // would undo the others. The z move ends after 0.5 s and its value has to stay.
  Tween::MoveLocalX(obj, 10, 1).SetEase(Ease::Linear);
  Tween::MoveLocalY(obj, 20, 1).SetEase(Ease::Linear);
  Tween::MoveLocalZ(obj, -4, 0.5f).SetEase(Ease::Linear);
  Seconds(0.5);
  ExpectNear(local(), {5, 10, -4});
  Seconds(0.5);
  ExpectNear(local(), {10, 20, -4});
}

TEST_F(TweenTest, ScaleUniformAndPerAxis) {
  Tween::Scale(obj, 3.0f, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  ExpectNear(obj.transform().localScale, glm::vec3(2));
  Seconds(0.5);
  // Starts from the uniform 3 left by the first tween; x is not touched and keeps it.
  Tween::ScaleY(obj, 1, 1);
  Tween::ScaleZ(obj, 0, 1);
  Seconds(1);
  ExpectNear(obj.transform().localScale, {3, 1, 0});
  Tween::ScaleX(obj, 0.5f, 1);
  // Waits while ScaleX runs and must not write during its delay, so the check after 1 s still
  // shows ScaleX's result.
  Tween::Scale(obj, glm::vec3(1, 2, 3), 1).SetDelay(1);
  Seconds(1);
  ExpectNear(obj.transform().localScale, {0.5f, 1, 0});
  Seconds(1);
  ExpectNear(obj.transform().localScale, {1, 2, 3});
}

TEST_F(TweenTest, RotateToTakesTheShortestWay) {
  Tween::RotateLocal(obj, {0, 0, 270}, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  // From 0 to 270 the short way is 90 degrees backwards, so half way is -45, read as 315. The long
  // way would pass 135.
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 315, 1e-2);
  Seconds(0.5);
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 270, 1e-2);
}

TEST_F(TweenTest, RotateToInWorldSpace) {
  Object& parent = Object::Create("parent");
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  Object& child = Object::Create("child", &parent);
  Tween::Rotate(child, {0, 0, 45}, 1);
  Seconds(1);
  EXPECT_NEAR(child.transform().eulerAngles().z, 45, 1e-2);
  // The parent already turns 45 degrees too far, so the child's own angle becomes 45 - 90 = -45,
  // read as 315.
  EXPECT_NEAR(child.transform().localEulerAngles().z, 315, 1e-2);
}

TEST_F(TweenTest, RotateByGoesBeyondAHalfTurn) {
  // Taken as a target rotation, 360 degrees would equal the start and nothing would move. RotateBy
  // keeps the full angle, so half of the time gives 180.
  Tween::RotateBy(obj, {0, 0, 360}, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 180, 1e-2);
  Seconds(0.25);
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 270, 1e-2);
}

TEST_F(TweenTest, RotateIncrementalLoopsKeepTurning) {
  struct Case {
    bool by;
    int loops;
    double seconds;
    float z;
  };
  // Each loop adds its turn to the last: 100 degrees over 2.5 loops is 250, beyond a half turn. 30
  // degrees over 13.5 loops is 405, which reads as 45.
  const Case cases[] = {
      {false, 3, 2.5, 250}, {false, 3, 3.0, 300}, {true, -1, 3.0, 90}, {true, -1, 13.5, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.by ? "by" : "to") << " at " << c.seconds);
    // glm::quat takes w first, so this is the identity; the next case must not start from the last
    // one's angle.
    obj.transform().localRotation = glm::quat(1, 0, 0, 0);
    Tween t = (c.by ? Tween::RotateBy(obj, {0, 0, 30}, 1) : Tween::RotateLocal(obj, {0, 0, 100}, 1))
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, LoopType::Incremental);
    Seconds(c.seconds);
    EXPECT_NEAR(obj.transform().localEulerAngles().z, c.z, 2e-2);
    t.Kill();
  }
}

TEST_F(TweenTest, ColourAndAlphaFades) {
  auto& sw = obj.AddComponent<Swatch>();
  Tween::Fade(sw, 0, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(sw.rgba.w, 0.5f, 1e-3);
  sw.rgba.x = 0.2f;  // the fade leaves the colour to others
  Seconds(0.5);
  EXPECT_NEAR(sw.rgba.x, 0.2f, 1e-6);
  EXPECT_NEAR(sw.rgba.w, 0.0f, 1e-6);

  // Unlike the fade, this writes the four channels, alpha included, which goes back from 0 to 1.
  Tween::Colour(sw, {1, 0, 0.5f, 1}, 1);
  EXPECT_TRUE(tm.IsTweening(obj));  // a widget's fade counts as a tween on its object
  Seconds(1);
  EXPECT_NEAR(sw.rgba.x, 1, 1e-6);
  EXPECT_NEAR(sw.rgba.y, 0, 1e-6);
  EXPECT_NEAR(sw.rgba.z, 0.5f, 1e-6);
  EXPECT_NEAR(sw.rgba.w, 1, 1e-6);
}

TEST_F(TweenTest, FadeOfADestroyedWidgetStops) {
  auto& sw = obj.AddComponent<Swatch>();
  bool completed = false;
  Tween t = Tween::Fade(sw, 0, 1).OnComplete([&] { completed = true; });
  Seconds(0.25);
  // Only the component goes; the object lives on. The tween must follow the life of the widget it
  // writes to.
  rt.scene().Destroy(sw);
  Seconds(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  local() = {5, 5, 0};
  Tween::ShakePosition(obj, 0.5f, {.strength = {1, 2, 0}, .vibrato = 10, .randomness = 45});
  float maxX = 0, maxY = 0, maxZ = 0;
  // Stops one frame short of the shake's 30, because the last frame puts the object back. The sum
  // of both axes is checked for movement, since a single axis may get little of a random shake.
  for (int i = 0; i < 29; ++i) {
    rt.Step(1.0f / 60);
    maxX = std::max(maxX, std::abs(local().x - 5));
    maxY = std::max(maxY, std::abs(local().y - 5));
    maxZ = std::max(maxZ, std::abs(local().z));
  }
  EXPECT_GT(maxX + maxY, 0.3f);
  EXPECT_LE(maxX, 1.0f);
  EXPECT_LE(maxY, 2.0f);
  // Exact, because a strength of 0 must leave the axis untouched.
  EXPECT_EQ(maxZ, 0.0f);
  rt.Step(1.0f / 60);
  ExpectNear(local(), {5, 5, 0}, 1e-5f);
}

TEST_F(TweenTest, ShakeFollowsTheSeed) {
  auto path = [](std::uint64_t seed) {
    Runtime run;
    // The seed has to be in place before the shake is made and played. Each call builds its own
    // runtime, so no random state carries over from one path to the next.
    run.SetRandom(std::make_unique<Random>(seed));
    Object& o = Object::Create("o");
    Tween::ShakePosition(o, 1, {.strength = glm::vec3(1), .snapping = false, .fadeOut = false});
    std::vector<float> xs;
    for (int i = 0; i < 30; ++i) {
      run.Step(1.0f / 60);
      xs.push_back(o.transform().localPosition.x);
    }
    return xs;
  };
  // Exact equality of the recorded floats: the same seed must repeat the path frame by frame.
  EXPECT_EQ(path(7), path(7));
  EXPECT_NE(path(7), path(8));
}

TEST_F(TweenTest, TextIsTypedOut) {
  struct Case {
    std::string text;
    double seconds;
    std::string shown;
  };
  // Half of three characters is 1.5 and shows two; 1.25 s is a quarter into the second loop, 0.75
  // of a character, and shows one. The Chinese text counts characters, not its UTF-8 bytes, so
  // none is cut in the middle.
  const Case cases[] = {{"...", 0.0, ""},   {"...", 0.5, ".."},      {"...", 0.99, "..."},
                        {"...", 1.25, "."}, {"你好吗", 0.5, "你好"}, {"", 0.5, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.seconds));
    std::string label = "old";
    Tween t = Tween::Text([&](const std::string& s) { label = s; }, c.text, 1)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Restart);
    // A step of no length gives the tween its first tick, which replaces "old" with the empty text
    // even in the case at 0.0 s.
    rt.Step(0);
    Seconds(c.seconds);
    EXPECT_EQ(label, c.shown);
    t.Kill();
  }
}

TEST_F(TweenTest, UnscaledTimeIgnoresTheTimeScale) {
  float real = 0;
  Value(10, 1);
  Tween::To<float>([&] { return real; }, [&](const float& v) { real = v; }, 10, 1)
      .SetEase(Ease::Linear)
      .SetUnscaledTime();
  // Scaled time stands still from here, so only the tween on unscaled time moves.
  rt.time().SetTimeScale(0);
  Seconds(0.5);
  EXPECT_EQ(value, 0);
  EXPECT_NEAR(real, 5, 1e-3);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenAfterIt) {
  Value(10, 1).SetDelay(0.5f);
  Seconds(0.25);
  EXPECT_EQ(value, 0);
  value = 4;
  // The first 0.25 s ends the delay, and the tween takes 4 as its start. Half of the way from 4 to
  // 10 is 7; a start taken at creation would give 5.
  Seconds(0.25 + 0.5);
  EXPECT_NEAR(value, 7, 1e-3);
}

TEST_F(TweenTest, PausePlayAndRestart) {
  Tween t = Value(10, 1);
  Seconds(0.5);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Seconds(1);
  EXPECT_NEAR(value, 5, 1e-3);
  t.Play();
  EXPECT_TRUE(t.IsPlaying());
  // The paused second does not count: 0.5 s before it and 0.25 s after it give 7.5.
  Seconds(0.25);
  EXPECT_NEAR(value, 7.5f, 1e-3);
  t.Restart();
  EXPECT_EQ(value, 0);  // back to the start value it took, at once
  Seconds(0.25);
  EXPECT_NEAR(value, 2.5f, 1e-3);
}

TEST_F(TweenTest, KeptTweenReplaysItsFirstValuesOnRestart) {
  Tween t = Value(10, 1).SetAutoKill(false);
  Seconds(1);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  // A write from outside after completion must not become the new start: the restart goes back to
  // the 0 first taken.
  value = 50;
  t.Restart();
  EXPECT_EQ(value, 0);
  Seconds(1);
  EXPECT_NEAR(value, 10, 1e-3);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RestartFromItsOwnCompletionLoopsForever) {
  int completes = 0;
  Tween t = Value(1, 1).SetAutoKill(false);
  // The callback holds its own copy of the handle, which still refers to the same tween.
  // SetAutoKill(false) keeps the tween alive at its end, so it can be restarted from there; 180
  // frames give three completions.
  t.OnComplete([&completes, t]() mutable {
    ++completes;
    t.Restart();
  });
  rt.StepFrames(180);
  EXPECT_EQ(completes, 3);
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, RestartedInTheTweenPhaseMovesFromTheNextFrame) {
  Tween a;
  float other = 0;
  Tween::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1, 1.0f / 60).OnComplete([&] {
    a.Restart();
  });
  // `a` is declared first so that the callback can capture it, and filled here, before the first
  // step. Its own tick would come later in that same frame; without the wait `value` would already
  // be 10/60 after one step.
  a = Value(10, 1);  // ticked after the tween that restarts it
  rt.Step(1.0f / 60);
  EXPECT_EQ(value, 0);
  rt.Step(1.0f / 60);
  EXPECT_NEAR(value, 10.0f / 60, 1e-4);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
  bool completed = false;
  Tween t = Tween::MoveLocalX(obj, 10, 1).OnComplete([&] { completed = true; });
  Seconds(0.5);
  rt.scene().Destroy(obj);
  Seconds(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(tm.activeCount(), 0u);
}

TEST_F(TweenTest, TweenTiedToATargetBySetTarget) {
  Tween t = Value(10, 1).SetTarget(obj);
  Seconds(0.5);
  // The setter writes only the fixture's float, so nothing but SetTarget links the tween to the
  // object. The value stays at the 5 reached when the object went.
  rt.scene().DestroyImmediate(obj);
  Seconds(0.5);
  EXPECT_NEAR(value, 5, 1e-3);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ZeroDurationEndsInItsFirstFrame) {
  int completes = 0;
  Tween t = Value(10, 0).OnComplete([&] { ++completes; });
  // One tick must set the end value, run the callback and end the tween, with no division by the
  // zero duration spoiling the value.
  rt.Step(1.0f / 60);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
  Value(3, 0).SetLoops(-1);  // endless loops of no length play once
  rt.Step(1.0f / 60);
  EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, TweenMadeInTheTweenPhaseStartsNextFrame) {
  float second = 0;
  Value(1, 1.0f / 60).OnComplete([&] {
    Tween::To<float>([&] { return second; }, [&](const float& v) { second = v; }, 1, 2.0f / 60)
        .SetEase(Ease::Linear);
  });
  rt.Step(1.0f / 60);
  // Started in the frame that made it, the new tween would already be at 0.5 here, one frame into
  // its two.
  EXPECT_EQ(second, 0);
  rt.Step(1.0f / 60);
  EXPECT_NEAR(second, 0.5f, 1e-4);
}

TEST_F(TweenTest, KillFromItsOwnUpdate) {
  int updates = 0, completes = 0;
  Tween t = Value(10, 1).OnComplete([&] { ++completes; });
  t.OnUpdate([&] {
    // The update runs after the frame's value is written, so a kill in the third one leaves 3 *
    // 10/60 = 0.5.
    if (++updates == 3) t.Kill();
  });
  Seconds(1);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(completes, 0);
  EXPECT_NEAR(value, 0.5f, 1e-3);
}

TEST_F(TweenTest, CompleteFromItsOwnUpdateFinishesTheStepFirst) {
  int completes = 0;
  Tween t = Value(10, 1);
  // The kill arrives while the tween is in the middle of its own tick. It must still reach 10
  // rather than stay at 10/60, and report completion once.
  t.OnUpdate([&] { t.Kill(true); }).OnComplete([&] { ++completes; });
  rt.Step(1.0f / 60);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EmptyHandleDoesNothing) {
  Tween t;
  // The setters have to return a usable handle even with no tween behind it, or the chain would
  // break.
  t.SetEase(Ease::InQuad).SetLoops(3).OnComplete([] {});
  t.Kill(true);
  t.Restart();
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_FALSE(static_cast<bool>(t));
}
