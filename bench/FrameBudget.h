#pragma once
// Per-frame figures of the budget benchmarks: every timed iteration is one frame, timed on its own
// and checked for heap allocations, so the report can show the median and the 99th percentile beside
// the budget, and a steady frame that allocates fails the benchmark. Needs AllocCounter.h in the
// same program.
//
//   bench::FrameBudget budget(state, 500);  // microseconds
//   budget.Run(state, [&] { host.Frames(1); });
//   budget.Report(state);
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "AllocCounter.h"

namespace bench {

// The q-quantile (nearest rank) of samples already sorted; 0 when there are none.
inline double SortedPercentile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  auto at = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(at, sorted.size() - 1)];
}

// The same of samples in any order; sorts them.
inline double Percentile(std::vector<double>& samples, double q) {
  std::sort(samples.begin(), samples.end());
  return SortedPercentile(samples, q);
}

class FrameBudget {
 public:
  // Reserves room for every sample first, so the record itself allocates nothing while timing.
  FrameBudget(const benchmark::State& state, double budgetUs) : budgetUs_(budgetUs) {
    samples_.reserve(static_cast<std::size_t>(state.max_iterations));
  }

  template <class Step>
  void Run(benchmark::State& state, Step&& step) {
    Run(state, step, [] {});
  }
  // The same, with `between` run after each frame, outside its timing and its allocation count.
  template <class Step, class Between>
  void Run(benchmark::State& state, Step&& step, Between&& between) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
      long long before = allocations.load(std::memory_order_relaxed);
      auto t0 = Clock::now();
      step();
      auto t1 = Clock::now();
      long long made = allocations.load(std::memory_order_relaxed) - before;
      if (made > 0) {
        ++allocatingFrames_;
        allocs_ += made;
      }
      if (samples_.size() < samples_.capacity())
        samples_.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      between();
    }
  }

  // Counters median_us, p99_us, budget_us, allocs_per_frame and allocating_frames; the benchmark
  // fails when a frame allocated or none was timed.
  void Report(benchmark::State& state) {
    if (samples_.empty()) {
      state.SkipWithError("no frame was timed");
      return;
    }
    std::sort(samples_.begin(), samples_.end());
    state.counters["median_us"] = Percentile(0.50);
    state.counters["p99_us"] = Percentile(0.99);
    state.counters["budget_us"] = budgetUs_;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs_) / static_cast<double>(samples_.size());
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames_);
    if (allocatingFrames_ > 0)
      state.SkipWithError(("a steady frame allocated (" + std::to_string(allocatingFrames_) + " of " +
                           std::to_string(samples_.size()) + " frames)")
                              .c_str());
  }

  // After Report, which sorts the samples.
  double Percentile(double q) const { return SortedPercentile(samples_, q); }

 private:
  double budgetUs_;
  std::vector<double> samples_;
  long long allocatingFrames_ = 0;
  long long allocs_ = 0;
};

}  // namespace bench
