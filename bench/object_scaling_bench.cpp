// Cost against object count: the contact pass alone and the whole engine frame with 1k and 10k live
// objects, as in a battle - bullets (trigger colliders) rising through rows of box targets that
// listen for hits and bob on endless tweens. The field widens with the count, so objects stay as
// dense as on a battle screen and the touching pairs grow with the count too (in a fixed area they
// would grow with its square, which no pass can do in linear time).
//
// The 10k case keeps a 1k world of its own beside it, in the same process, and reports
// ratio_to_1k = median(10k) / median(1k); it fails when the ratio exceeds 11. The two are measured
// in alternating blocks of frames rather than one after the other: on a shared machine the load
// changes from one second to the next, and a ratio of two medians taken at different times
// measured that change as much as the cost of the objects. Blocks rather than single frames, so
// that each world runs as warm in the caches as it would on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "FrameBudget.h"
#include "engine/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace {

constexpr int kBulletLayer = 10;
constexpr int kTargetLayer = 8;
constexpr float kFieldHeight = 19.2f;
constexpr float kWidthPer1k = 10.8f;  // one battle screen holds 1k objects
constexpr double kRatioLimit = 11.0;
constexpr int kWarmFrames = 120;

class Target : public engine::Behaviour, public engine::ContactListener2D {
 public:
  int hits = 0;
  void OnTriggerEnter2D(engine::Collider2D&) override { ++hits; }
};

class Rising : public engine::Behaviour {
 public:
  void Update() override { Rise(transform()); }
  static void Rise(engine::Transform& t) {
    t.localPosition.y += 0.5f;
    if (t.localPosition.y > kFieldHeight / 2) t.localPosition.y -= kFieldHeight;
  }
};

enum class Kind { ContactPass, EngineFrame };

// One world of `count` objects: a fifth targets, the rest bullets. In the contact-pass world the
// bench moves the bullets itself; in the frame world their behaviours do.
class World {
 public:
  World(Kind kind, int count) : kind_(kind) {
    rt_.SetClock(std::make_unique<engine::ManualClock>(1.7e9));
    rt_.SetRandom(std::make_unique<engine::Random>(1));
    auto& physics = rt_.Get<engine::Physics2D>();
    physics.IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    physics.IgnoreLayerCollision(kTargetLayer, kTargetLayer);
    const float width = kWidthPer1k * static_cast<float>(count) / 1000.0f;
    const int targets = count / 5;
    const int columns = std::max(1, static_cast<int>(width / 1.08f));
    engine::Object& layer = engine::Object::Create("LayerSprite_75");
    std::uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < targets; ++i) {
      engine::Object& t = engine::Object::Create("cube" + std::to_string(i), &layer);
      t.layer = kTargetLayer;
      t.transform().localPosition = {-width / 2 + 0.54f + 1.08f * static_cast<float>(i % columns),
                                     -kFieldHeight / 2 + 0.9f * static_cast<float>(i / columns), 0};
      t.AddComponent<engine::Collider2D>().SetBox({1.0f, 0.8f});
      t.AddComponent<Target>();
      if (kind == Kind::EngineFrame)
        engine::Tween::MoveLocalX(t, t.transform().localPosition.x + 0.2f,
                                  1 + static_cast<float>(i % 7) * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = targets; i < count; ++i) {
      engine::Object& b = engine::Object::Create("bullet" + std::to_string(i), &layer);
      b.layer = kBulletLayer;
      b.transform().localPosition = {-width / 2 + width * next(), -kFieldHeight / 2 + kFieldHeight * next(),
                                     0};
      auto& c = b.AddComponent<engine::Collider2D>();
      c.SetBox({0.2f, 0.4f});
      c.SetTrigger(true);
      if (kind == Kind::EngineFrame)
        b.AddComponent<Rising>();
      else
        bullets_.push_back(&b.transform());
    }
    for (int i = 0; i < kWarmFrames; ++i) Step();  // every buffer at its steady size
  }

  void Step() {
    if (kind_ == Kind::EngineFrame) {
      rt_.Step(1.0f / 60);
      return;
    }
    for (auto* t : bullets_) Rising::Rise(*t);
    rt_.Get<engine::Physics2D>().Step(1.0f / 60);
  }

  std::size_t contacts() { return rt_.Get<engine::Physics2D>().contactCount(); }

 private:
  Kind kind_;
  engine::Runtime rt_;
  std::vector<engine::Transform*> bullets_;
};

constexpr int kReferenceCount = 1000;
constexpr int kBlockFrames = 50;

void Measure(benchmark::State& state, Kind kind) {
  const int count = static_cast<int>(state.range(0));
  const bool compared = count > kReferenceCount;
  // Made first, so that the measured world is the current runtime.
  std::unique_ptr<World> referenceWorld;
  if (compared) referenceWorld = std::make_unique<World>(kind, kReferenceCount);
  World world(kind, count);
  // A block of the 1k world's frames after each block of the measured one, timed like FrameBudget
  // times.
  std::vector<double> referenceSamples;
  referenceSamples.reserve(static_cast<std::size_t>(state.max_iterations));
  int frames = 0;
  auto referenceBlock = [&] {
    if (!compared || ++frames % kBlockFrames != 0) return;
    for (int i = 0; i < kBlockFrames && referenceSamples.size() < referenceSamples.capacity(); ++i) {
      auto t0 = std::chrono::steady_clock::now();
      referenceWorld->Step();
      auto t1 = std::chrono::steady_clock::now();
      referenceSamples.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
  };
  bench::FrameBudget budget(state, 0);
  budget.Run(
      state, [&] { world.Step(); }, referenceBlock);
  const double reference =
      compared && !referenceSamples.empty() ? bench::Percentile(referenceSamples, 0.5) : 0;
  state.counters["contacts"] = static_cast<double>(world.contacts());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
  budget.Report(state);
  if (reference <= 0) return;
  state.counters["budget_us"] = reference * kRatioLimit;
  double ratio = budget.Percentile(0.5) / reference;
  state.counters["median_1k_us"] = reference;
  state.counters["ratio_to_1k"] = ratio;
  state.counters["ratio_limit"] = kRatioLimit;
  if (ratio > kRatioLimit && state.counters["allocating_frames"] == 0) {
    char why[96];
    std::snprintf(why, sizeof why, "10k objects cost %.2f times 1k, above %.0f", ratio, kRatioLimit);
    state.SkipWithError(why);
  }
}

void BM_ContactPassScaling(benchmark::State& state) {
  Measure(state, Kind::ContactPass);
}
void BM_EngineFrameScaling(benchmark::State& state) {
  Measure(state, Kind::EngineFrame);
}

BENCHMARK(BM_ContactPassScaling)
    ->ArgName("objects")
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameScaling)
    ->ArgName("objects")
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
