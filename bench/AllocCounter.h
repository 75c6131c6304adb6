#pragma once
// Counting replacements of the global allocation functions, over malloc and free, for the
// benchmarks' "allocs" counters. Include it in exactly one file of a benchmark program.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> allocations{0};

// Runs `step` once per benchmark iteration and reports the allocations an iteration made on average
// under `counter`.
template <class Step>
void CountAllocations(benchmark::State& state, Step&& step, const char* counter = "allocs") {
  long long before = allocations.load();
  long long steps = 0;
  for (auto _ : state) {
    step();
    ++steps;
  }
  state.counters[counter] =
      steps ? static_cast<double>(allocations.load() - before) / static_cast<double>(steps) : 0;
}
}  // namespace bench

// GCC cannot see that the replacements pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
