/*
 * Checks the easing curves as plain functions of progress, with no engine running. A table pins
 * each listed curve at progress 0, 0.5 and 1, and the other tests cover overshoot, clamping and
 * the default.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;

TEST(Ease, CurvesAtStartMiddleAndEnd) {
  struct Case {
    Ease ease;
    const char* name;
    float mid;
  };
  // The usual InExpo formula, 2^(10t-10), gives 1/32 at 0.5 but about 0.001 at 0, so the start
  // check at 1e-6 needs an exact 0 there.
  const Case cases[] = {
      {Ease::Linear, "Linear", 0.5f},        {Ease::InQuad, "InQuad", 0.25f},
      {Ease::OutQuad, "OutQuad", 0.75f},     {Ease::InCubic, "InCubic", 0.125f},
      {Ease::OutCubic, "OutCubic", 0.875f},  {Ease::InQuart, "InQuart", 0.0625f},
      {Ease::OutQuart, "OutQuart", 0.9375f}, {Ease::InQuint, "InQuint", 0.03125f},
      {Ease::InSine, "InSine", 0.29289322f}, {Ease::OutSine, "OutSine", 0.70710678f},
      {Ease::InExpo, "InExpo", 0.03125f},    {Ease::OutBack, "OutBack", 1.0876975f},
      {Ease::InOutBack, "InOutBack", 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(engine::Evaluate(c.ease, 0.0f), 0.0f, 1e-6);
    EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.mid, 1e-6);
    EXPECT_NEAR(engine::Evaluate(c.ease, 1.0f), 1.0f, 1e-6);
  }
}

TEST(Ease, BackCurvesOvershoot) {
  EXPECT_NEAR(engine::Evaluate(Ease::InOutBack, 0.25f), -0.0996818f, 1e-6);  // dips below the start
  EXPECT_NEAR(engine::Evaluate(Ease::InOutBack, 0.75f), 1.0996818f, 1e-6);   // and past the end
  EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.8f), 1.0f);
}

TEST(Ease, ProgressOutsideTheRangeIsClamped) {
  // Compared exactly: unclamped, InQuad at 2 would give 4.
  EXPECT_EQ(engine::Evaluate(Ease::OutBack, -1.0f), 0.0f);
  EXPECT_EQ(engine::Evaluate(Ease::InQuad, 2.0f), 1.0f);
}

TEST(Ease, DefaultIsOutQuad) {
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}
