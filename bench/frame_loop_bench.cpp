// One frame of the engine (Runtime::Step) with thousands of objects with behaviours, looped timers
// and endless tweens: the base line later work is measured against.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace {

class Drifter : public engine::Behaviour {
 public:
  void Update() override { transform().localPosition.x += 0.001f; }
};

// Arguments: behaviours, timers, tweens.
void BM_Frame(benchmark::State& state) {
  const auto behaviours = static_cast<int>(state.range(0));
  const auto timers = static_cast<int>(state.range(1));
  const auto tweens = static_cast<int>(state.range(2));
  engine::Runtime rt;
  rt.SetClock(std::make_unique<engine::ManualClock>(1.7e9));
  rt.SetRandom(std::make_unique<engine::Random>(1));
  engine::Object& root = engine::Object::Create("root");
  for (int i = 0; i < std::max(behaviours, tweens); ++i) {
    engine::Object& o = engine::Object::Create("o" + std::to_string(i), &root);
    if (i < behaviours) o.AddComponent<Drifter>();
    if (i < tweens)
      engine::Tween::MoveLocalY(o, 5, 1 + static_cast<float>(i % 7) * 0.1f)
          .SetLoops(-1, engine::LoopType::Yoyo);
  }
  int fired = 0;
  for (int i = 0; i < timers; ++i)
    rt.timers().Register(0.25f + static_cast<float>(i % 10) * 0.1f, [&fired] { ++fired; },
                         {.isLooped = true});
  rt.Step(1.0f / 60);  // behaviours start, tweens take their start values

  for (auto _ : state) rt.Step(1.0f / 60);
  benchmark::DoNotOptimize(fired);
  state.SetItemsProcessed(state.iterations() * (behaviours + timers + tweens));
}

BENCHMARK(BM_Frame)
    ->ArgNames({"behaviours", "timers", "tweens"})
    ->Args({5000, 0, 0})
    ->Args({0, 5000, 0})
    ->Args({0, 0, 5000})
    ->Args({1000, 1000, 1000})
    ->Args({5000, 5000, 5000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
