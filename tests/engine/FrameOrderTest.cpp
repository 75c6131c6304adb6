/*
 * Pins the order of the phases within one frame and the split between game time and real time.
 * Callbacks from each part of the engine write to one journal, which is compared after a single
 * step; the second test runs sixty frames at half speed and compares the clocks.
 */
#include <gtest/gtest.h>

#include "engine/EngineTest.h"
#include "engine/Recorder.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

using namespace engine;

using FrameOrder = EngineTest;

TEST_F(FrameOrder, PhasesRunInTheFixedOrder) {
  Journal j;
  rt.AddHook(Phase::Input, [&] { j.push_back("input"); });
  rt.AddHook(Phase::Physics, [&] { j.push_back("physics"); });
  rt.AddHook(Phase::Draw, [&] { j.push_back("draw"); });
  Object& o = Object::Create("o");
  auto& rec = o.AddComponent<Recorder>(j);
  rt.timers().Register(0, [&] { j.push_back("timer"); });
  float x = 0;
  Tween::To<float>([&] { return x; }, [&](const float& v) { x = v; }, 1, 10).OnUpdate([&] {
    j.push_back("tween");
  });
  // Both requests are made in Update but carried out after LateUpdate: the destroyed object still
  // gets that call, and the posted work runs before its teardown.
  rec.onUpdate = [&] {
    rt.mainQueue().Post([&] { j.push_back("queue"); });
    rt.scene().Destroy(o);
  };
  j.clear();  // Awake and OnEnable ran on adding

  rt.Step(1.0f / 60);

  EXPECT_EQ(j, (Journal{"input", "Start", "Update", "timer", "tween", "physics", "LateUpdate", "queue",
                        "OnDisable", "OnDestroy", "draw"}));
}

TEST_F(FrameOrder, TimeScaleSlowsGameTimeOnly) {
  rt.time().SetTimeScale(0.5f);
  // Sixty frames of 1/60 s are one real second and half a game second.
  rt.StepFrames(60);
  EXPECT_NEAR(rt.time().time(), 0.5, 1e-5);
  EXPECT_NEAR(rt.time().unscaledTime(), 1.0, 1e-5);
  EXPECT_FLOAT_EQ(rt.time().deltaTime(), 0.5f / 60);
  EXPECT_NEAR(rt.clock().Now(), 1.7e9 + 1.0, 1e-3);  // the wall clock follows real time
  EXPECT_EQ(rt.time().frameCount(), 60u);
}
