// The special viruses' look around. BM_VirusScanners: 1 to 8 scanners, each seeing 5 to 20 viruses
// among 300 bullets that are never seen (another layer); timed are one frame's scans with their stay
// events (the rest of the frame does not depend on them). The cost grows linearly with scanners x
// hits: ns/scanHit stays about flat for a number of hits (each scan also walks the world's colliders
// once, so few hits cost a little more each).
// BM_HealerLines: four healers from their template, each tying three wounded viruses that heal to full and
// are wounded again, so lines are tied and untied all the time. In both the counter allocs/frame (heap
// allocations of a warm frame) must stay 0: the scan buffers are fixed and the heal lines are the template's
// own objects, reused.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "BattleWorld.h"
#include "battle/virus/LevelDataVO.h"
#include "battle/virus/ResourcePath.h"
#include "battle/virus/VenomCommon.h"
#include "battle/virus/VenomHealer.h"
#include "battle/virus/VenomScanner.h"
#include "battle/virus/VenomWalls.h"
#include "core/base/Singleton.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Templates.h"
#include "engine/scene/Object.h"

namespace {

constexpr int kBulletLayer = 9;

struct World {
  World() {
    SingletonRegistry::ResetAll();
    GameGlobalData::ResetForTests();
    rt.SetClock(std::make_unique<engine::ManualClock>(1.7e9));
    rt.SetRandom(std::make_unique<engine::Random>(3));
    bench::LoadBattleWorld();
    UIViewManager& ui = UIViewManager::Instance();
    ui.screenHeight = 19.2f, ui.screenWide = 10.8f;
    UIViewManager::Screen_WF = 5.4f;
    GameGlobalData::BallRedValue = 20;
    layer = &engine::Object::Create("LayerSprite_85");
    VenomWalls::Ensure(layer->transform());
    for (int i = 0; i < 300; ++i) {
      engine::Object& b = engine::Object::Create("bullet", layer);
      b.transform().localPosition = {-5.0f + 0.033f * static_cast<float>(i), -9.0f, 0};
      auto& c = b.AddComponent<engine::Collider2D>();
      c.SetBox({0.2f, 0.5f});
      c.SetTrigger(true);
      c.SetLayer(kBulletLayer);
    }
  }
  ~World() { SingletonRegistry::ResetAll(); }
  engine::Runtime rt;
  engine::Object* layer = nullptr;
};

// Arguments: scanners, viruses each sees.
void BM_VirusScanners(benchmark::State& state) {
  const int scanners = static_cast<int>(state.range(0));
  const int hits = static_cast<int>(state.range(1));
  World w;
  // The viruses stand in a ring at the field's centre; every scanner there sees all of them.
  for (int i = 0; i < hits; ++i) {
    engine::Object& o = engine::Object::Create("virus", w.layer);
    float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(hits);
    o.transform().localPosition = {std::cos(a) * 1.5f, std::sin(a) * 1.5f, 0};
    auto& c = o.AddComponent<engine::Collider2D>();
    c.SetCircle(0.4f);
    c.SetLayer(VenomWalls::kVenomLayer);
  }
  long long seen = 0;
  std::vector<VenomScanner*> all;
  for (int i = 0; i < scanners; ++i) {
    engine::Object& o = engine::Object::Create("scanner", w.layer);
    auto& s = o.AddComponent<VenomScanner>();
    all.push_back(&s);
    s.Radius = 3;
    s.LayerMask = 1u << VenomWalls::kVenomLayer;
    s.EventOnTargetStay.AddListener([&seen](engine::Object&) { ++seen; });
  }
  for (int i = 0; i < 60; ++i) w.rt.StepFrames(1);  // whole frames: the scans run in LateUpdate
  seen = 0;
  auto start = std::chrono::steady_clock::now();
  long long rounds = 0;
  // Timed: the scans of one frame alone (the rest of a frame does not depend on the scanners).
  bench::CountAllocations(
      state,
      [&] {
        for (auto* s : all) s->Scan();
        ++rounds;
      },
      "allocs/frame");
  double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  state.counters["scanners"] = scanners;
  state.counters["hits"] = hits;
  state.counters["staysPerFrame"] = rounds ? static_cast<double>(seen) / static_cast<double>(rounds) : 0;
  state.counters["ns/scanHit"] = rounds ? ns / static_cast<double>(rounds * scanners * hits) : 0;
}
BENCHMARK(BM_VirusScanners)->ArgsProduct({{1, 2, 4, 8}, {5, 10, 20}})->Unit(benchmark::kMicrosecond);

void BM_HealerLines(benchmark::State& state) {
  World w;
  std::vector<VenomCommon*> wounded;
  std::vector<VenomHealer*> healers;
  for (int h = 0; h < 4; ++h) {
    float x = -3.0f + 2.0f * static_cast<float>(h);
    auto* healer = engine::res::InstantiateAs<VenomHealer>(VenomHealer::kPath, w.layer);
    BallVO vo;
    vo.InitPos = {x, 0, 0};
    vo.BallID = 6, vo.Type = 1, vo.DivideCount = 1, vo.HitCount = 100, vo.Scale = 0.55f, vo.ShowValue = 1;
    healer->SetParent(w.layer->transform());
    healer->Spawn(vo);
    healer->SetMoveSpeed(0, glm::vec2(0.0f));
    healers.push_back(healer);
    for (int i = 0; i < 3; ++i) {
      auto* v = engine::res::InstantiateAs<VenomCommon>(ResourcePath::VENOM_0, w.layer);
      BallVO t = vo;
      t.Type = 0, t.BallID = 1;
      t.InitPos = {x + 0.4f * static_cast<float>(i) - 0.4f, 1.0f, 0};
      v->SetParent(w.layer->transform());
      v->Spawn(t);
      v->SetMoveSpeed(0, glm::vec2(0.0f));
      v->SetHP(96);
      wounded.push_back(v);
    }
  }
  int frame = 0;
  auto step = [&] {
    // Every 150 frames the viruses, healed to full within 60, are wounded again.
    if (++frame % 150 == 0)
      for (auto* v : wounded) v->SetHP(96);
    w.rt.StepFrames(1);
  };
  for (int i = 0; i < 360; ++i) step();
  bench::CountAllocations(state, step, "allocs/frame");
  int lines = 0;
  for (auto* h : healers) lines += h->lineCount();
  state.counters["lines"] = lines;
}
BENCHMARK(BM_HealerLines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
