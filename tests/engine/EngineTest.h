#pragma once
// A fresh engine per test: a wall clock that follows the frames from a fixed date, and seeded dice.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>

#include "engine/Runtime.h"

inline void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    rt.SetClock(std::make_unique<engine::ManualClock>(1.7e9));
    rt.SetRandom(std::make_unique<engine::Random>(42));
  }
  engine::Runtime rt;
};
