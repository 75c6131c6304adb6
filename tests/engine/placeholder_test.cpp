#include <gtest/gtest.h>
#include "engine/Runtime.h"
TEST(RuntimeSmoke, Steps) {
  engine::Runtime rt;
  rt.StepFrames(3);
  EXPECT_EQ(rt.time().frameCount(), 3u);
}
