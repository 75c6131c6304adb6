// A steady frame of 30 live pickups once the pools are warm: the manager's update pass (the coins'
// frame steps, the diamonds' spin, the loss line), the bodies moved by the collision layer and their
// wall bounces. The pickups float without gravity between the side walls so the same 30 stay live.
// The "allocs" counter is the heap allocations per frame; it should be 0.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "BattleWorld.h"
#include "battle/common/BattleWalls.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/GameItems.h"
#include "core/base/Singleton.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/physics/Body2D.h"

namespace {

void BM_PickupsFrame(benchmark::State& state) {
  SingletonRegistry::ResetAll();
  GameGlobalData::ResetForTests();
  {
    engine::Runtime rt;
    bench::LoadBattleWorld();
    auto& ui = UIViewManager::Instance();
    ui.SpawnLayer(75, 75, UIViewManager::Type::Sprite);
    auto& layer = ui.GetLayerTran(75);
    BattleWalls::Spawn(layer, 5.4f, 9.6f);
    GameItemMgr items(std::make_unique<GameItemHelp>(), layer);
    items.OnPlay();
    const int count = static_cast<int>(state.range(0));
    for (int k = 0; k < count; ++k) {
      float x = -4.5f + 9.0f * static_cast<float>(k % 10) / 9.0f;
      float y = -6.0f + 4.0f * static_cast<float>(k / 10);
      items.ShowDrop(1 + k % 3, {x, y});
    }
    rt.StepFrames(1);
    items.ForEachShown([](const GameItem& shown) {
      auto& item = const_cast<GameItem&>(shown);
      item.rigidbodyItem->SetGravityScale(0);
      item.rigidbodyItem->SetVelocity({item.transform().localPosition.x > 0 ? 3.0f : -3.0f, 0});
    });
    for (int k = 0; k < 600; ++k) rt.StepFrames(1);  // warm: every list at its size
    bench::CountAllocations(state, [&] { rt.StepFrames(1); });
    state.counters["live"] = static_cast<double>(items.liveCount());
  }
  SingletonRegistry::ResetAll();
}

BENCHMARK(BM_PickupsFrame)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
