#pragma once
// Dice that give the scripted integers in order (then the low end of each range).
#include <gtest/gtest.h>

#include <deque>

#include "engine/time/Random.h"

class ScriptedRandom : public engine::Random {
 public:
  std::deque<int> next;
  int Range(int min, int maxExclusive) override {
    if (next.empty()) return min;
    int v = next.front();
    next.pop_front();
    EXPECT_GE(v, min);
    EXPECT_LT(v, maxExclusive);
    return v;
  }
};
