// Five chained bombs on a full screen of 60 cubes: a column bomb's blast reaches a row bomb, whose
// blast reaches a column bomb, then an area bomb and a last row bomb; some 40 cubes go, each
// dropping a coin. One iteration is one chain from the first bomb's break until the last blast is
// recycled, frame by frame (the wall is laid again between iterations, outside the timing: cubes
// are made per module, not per frame). Counters: the heaviest frame's logic in microseconds, the
// frames of a chain, and the allocations per frame once warm. Blasts and pickups come from their
// pools and every query fills a fixed buffer of 25; what a chain frame still allocates is the
// scene's destruction of the cleared cubes' objects (its pending list, the flush, the collision
// layer's contact records), which the engine does for every destroyed object.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "BattleWorld.h"
#include "battle/cubes/BombCubes.h"
#include "battle/cubes/BulletManagerr.h"
#include "battle/cubes/CommonCube.h"
#include "battle/cubes/CubeColor.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/GameItemMgr.h"
#include "core/audio/AudioManager.h"
#include "core/base/Singleton.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"

namespace {

class IdleHelp : public ILevelHelp {
 public:
  std::string Name() const override { return "IdleHelp"; }
};

// Every common cube drops a coin, so each chain asks the same of the pickup pools.
class CoinDrop : public IGameItemHelp {
 public:
  std::string Name() const override { return "CoinDrop"; }
  void OnInit() override {}
  int GetDropID(int type) override { return type == 0 ? 1 : -1; }
};

constexpr int kColumns = 5;
constexpr int kRows = 12;
constexpr float kRowStep = 1.6f;

float RowY(int row) {
  return -8.8f + kRowStep * static_cast<float>(row);
}

// The chain: column 2 row 1 (column bomb) -> column 2 row 5 (row bomb) -> column 4 row 5 (column
// bomb) -> column 4 row 9 (area bomb) -> column 3 row 10 (row bomb).
const char* BombAt(int column, int row) {
  if (column == 2 && row == 1) return "Cube/cube_bomb_column";
  if (column == 2 && row == 5) return "Cube/cube_bomb_row";
  if (column == 4 && row == 5) return "Cube/cube_bomb_column";
  if (column == 4 && row == 9) return "Cube/cube_bomb_all";
  if (column == 3 && row == 10) return "Cube/cube_bomb_row";
  return nullptr;
}

CubeObject* LayWall(CubeManager& mgr) {
  CubeObject* first = nullptr;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const char* bomb = BombAt(column, row);
      auto* cube = mgr.SpawnNewCube<CubeObject>(bomb ? bomb : "Cube/cube_common_1");
      cube->OnInit(CubeArg{5, column, 0});
      cube->transform().localPosition.y = RowY(row);
      mgr.AddCube(*cube);
      if (column == 2 && row == 1) first = cube;
    }
  return first;
}

void BM_BlastChain(benchmark::State& state) {
  SingletonRegistry::ResetAll();
  GameGlobalData::ResetForTests();
  {
    engine::Runtime rt;
    rt.SetClock(std::make_unique<engine::ManualClock>(1.7e9));
    bench::LoadBattleWorld();
    AudioManager::Instance().Init({"Sound/break1", "Sound/shine", "Sound/tnt", "Sound/getcoin"});
    CubeColor::SetCubeColorChangeVale();
    GameGlobalData::cubeMoveSpeed = 0;
    GameGlobalData::cubeHpSubRate = 1;
    auto& ui = UIViewManager::Instance();
    ui.SpawnLayer(75, 75, UIViewManager::Type::Sprite);
    auto& layer = ui.GetLayerTran(75);
    CubeManager mgr(std::make_unique<IdleHelp>(), layer);
    mgr.OnPlay();
    BulletManagerr blasts(layer);
    blasts.OnPlay();
    GameItemMgr items(std::make_unique<CoinDrop>(), layer);
    items.OnPlay();
    rt.StepFrames(1);

    double heaviest = 0;
    long long frames = 0, allocs = 0;
    // One chain: the first bomb breaks, frames run until every blast is back in its pool.
    auto chain = [&](bool counted) {
      CubeObject* first = LayWall(mgr);
      rt.StepFrames(1);  // the new cubes start
      first->Hit(first->hp() + 100);
      int quiet = 0;
      while (quiet < 2) {
        long long before = bench::allocations.load();
        auto t0 = std::chrono::steady_clock::now();
        rt.StepFrames(1);
        double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        if (counted) {
          heaviest = std::max(heaviest, us);
          allocs += bench::allocations.load() - before;
          ++frames;
        }
        quiet = blasts.LiveBlasts() == 0 ? quiet + 1 : 0;
      }
      // What the chain left (coins in flight, a cube out of reach) goes before the next wall.
      items.OnCancel();
      items.OnPlay();
      mgr.Cancel();
      mgr.OnPlay();
      rt.StepFrames(1);
    };
    for (int k = 0; k < 5; ++k) chain(false);  // warm: pools, effects and buffers at their size
    for (auto _ : state) {
      chain(true);
    }
    state.counters["heaviest_us"] = heaviest;
    state.counters["frames"] =
        frames ? static_cast<double>(frames) / static_cast<double>(state.iterations()) : 0;
    state.counters["allocs"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["cubes"] = kColumns * kRows;
  }
  SingletonRegistry::ResetAll();
}

BENCHMARK(BM_BlastChain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
