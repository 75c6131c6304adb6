// The contact pass (Physics2D::Step) with bullets rising through a wall of box targets, as in a
// battle: 250, 500 and 1000 bullets against 100 targets, to show the cost grows linearly. Every
// pass also moves the bullets, so pairs begin and end all the time. The counter allocs/pass counts
// heap allocations inside the timed passes once warm; it must stay 0.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "engine/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Object.h"

namespace {

constexpr int kBulletLayer = 10;
constexpr int kTargetLayer = 8;

class Target : public engine::Behaviour, public engine::ContactListener2D {
 public:
  int hits = 0;
  void OnTriggerEnter2D(engine::Collider2D&) override { ++hits; }
};

// Argument: bullets (100 targets always).
void BM_ContactPass(benchmark::State& state) {
  const int bullets = static_cast<int>(state.range(0));
  engine::Runtime rt;
  rt.SetClock(std::make_unique<engine::ManualClock>(1.7e9));
  auto& world = rt.Get<engine::Physics2D>();
  world.IgnoreLayerCollision(kBulletLayer, kBulletLayer);
  world.IgnoreLayerCollision(kTargetLayer, kTargetLayer);
  engine::Object& layer = engine::Object::Create("LayerSprite_75");
  std::vector<Target*> targets;
  for (int i = 0; i < 100; ++i) {
    engine::Object& t = engine::Object::Create("cube" + std::to_string(i), &layer);
    t.layer = kTargetLayer;
    t.transform().localPosition = {-4.86f + 1.08f * static_cast<float>(i % 10),
                                   1.0f + 0.9f * static_cast<float>(i / 10), 0};
    t.AddComponent<engine::Collider2D>().SetBox({1.0f, 0.8f});
    targets.push_back(&t.AddComponent<Target>());
  }
  std::vector<engine::Transform*> moving;
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < bullets; ++i) {
    engine::Object& b = engine::Object::Create("bullet" + std::to_string(i), &layer);
    b.layer = kBulletLayer;
    b.transform().localPosition = {-5.4f + 10.8f * next(), -9.6f + 19.2f * next(), 0};
    auto& c = b.AddComponent<engine::Collider2D>();
    c.SetBox({0.2f, 0.4f});
    c.SetTrigger(true);
    moving.push_back(&b.transform());
  }
  auto pass = [&] {
    for (auto* t : moving) {
      t->localPosition.y += 0.5f;
      if (t->localPosition.y > 9.6f) t->localPosition.y -= 19.2f;
    }
    world.Step(1.0f / 60);
  };
  for (int i = 0; i < 120; ++i) pass();  // warm: every buffer at its steady size

  bench::CountAllocations(
      state, [&] { pass(); }, "allocs/pass");
  state.counters["contacts"] = static_cast<double>(world.contactCount());
  int hits = 0;
  for (auto* t : targets) hits += t->hits;
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * (bullets + 100));
  if (state.counters["allocs/pass"] > 0) state.SkipWithError("the steady contact pass allocated");
}

BENCHMARK(BM_ContactPass)->ArgName("bullets")->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
