/*
 * Checks a queue that takes actions from many threads and runs them on the thread that calls
 * Drain. Order is kept per posting thread, and an action posted during a drain waits for the next
 * one.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/time/MainThreadQueue.h"

using engine::MainThreadQueue;

TEST(MainThreadQueue, ActionsFromManyThreadsAllRunInEachThreadsOrder) {
  MainThreadQueue q;
  constexpr int kThreads = 4, kEach = 2000;
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // The actions run only inside Drain on the test's own thread, so seen needs no lock.
      for (int i = 0; i < kEach; ++i) q.Post([&seen, t, i] { seen[t].push_back(i); });
    });
  // Draining while the threads still post must lose nothing.
  while (q.size() < 10) std::this_thread::yield();
  q.Drain();
  for (auto& th : threads) th.join();
  // Collects what was posted after the first drain; with the threads joined, nothing more can
  // arrive.
  q.Drain();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i);
  }
  EXPECT_EQ(q.size(), 0u);
}

TEST(MainThreadQueue, WhatAnActionPostsWaitsForTheNextDrain) {
  MainThreadQueue q;
  std::vector<int> ran;
  q.Post([&] {
    ran.push_back(1);
    q.Post([&] { ran.push_back(2); });
  });
  q.Drain();
  EXPECT_EQ(ran, (std::vector<int>{1}));
  q.Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}
