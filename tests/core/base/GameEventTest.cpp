// The object event the pickups raise: listeners by id, removal while it is raised, additions that
// wait for the next raise.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/GameEvent.h"

namespace {

TEST(GameEvent, ListenersCanLeaveAndJoinWhileItIsRaised) {
  GameEvent<int> e;
  std::vector<int> calls;
  GameEvent<int>::Id second = 0, late = 0;
  GameEvent<int>::Id first = e.AddListener([&](int v) {
    calls.push_back(10 + v);
    e.RemoveListener(second);  // a later listener removed mid-raise is skipped
    if (!late) late = e.AddListener([&](int w) { calls.push_back(30 + w); });
  });
  second = e.AddListener([&](int v) { calls.push_back(20 + v); });
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<int>{11})) << "the removed one is skipped, the added one waits";
  EXPECT_EQ(e.count(), 2u);
  calls.clear();
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{12, 32}));
  e.RemoveListener(first);
  calls.clear();
  e.Invoke(3);
  EXPECT_EQ(calls, (std::vector<int>{33}));
}

TEST(GameEvent, AListenerMayRemoveItselfOrEveryoneWhileCalled) {
  GameEvent<> e;
  int a = 0, b = 0;
  GameEvent<>::Id self = 0;
  self = e.AddListener([&] {
    ++a;
    e.RemoveListener(self);
  });
  e.AddListener([&] {
    ++b;
    e.RemoveAllListeners();
  });
  e.Invoke();
  e.Invoke();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(e.count(), 0u);
  e.RemoveListener(0);  // no id: nothing happens
}

}  // namespace
