// A steady frame of the cube battle: the cube manager ticking its live cubes and 30 pickups while the
// main gun's bullets rise into the cubes (contacts, hits that count the numbers down, the hit flashes, the
// bullets' sparks and their reuse), over 15 to 120 cubes to show the cost grows with the cubes. The cubes
// have HP enough never to die and the wall stands still, so every frame is the same steady frame;
// the spawner is a stand-in that spawns nothing (its work is per module, not per frame). The
// counters: allocs per frame once warm (must be 0) and the bullets in flight.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "BattleWorld.h"
#include "battle/common/BattleTypes.h"
#include "battle/common/BattleWalls.h"
#include "battle/common/BulletManager.h"
#include "battle/common/PlayerManager.h"
#include "battle/common/ShooterManager.h"
#include "battle/cubes/CommonCube.h"
#include "battle/cubes/CubeColor.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/GameItem.h"
#include "battle/cubes/GameItemMgr.h"
#include "core/audio/AudioManager.h"
#include "core/base/Singleton.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/anim/AnimTypes.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/ui/UiTypes.h"

namespace {

class IdleHelp : public ILevelHelp {
 public:
  std::string Name() const override { return "IdleHelp"; }
};

// Argument: live cubes.
void BM_CubeFrame(benchmark::State& state) {
  const int cubes = static_cast<int>(state.range(0));
  SingletonRegistry::ResetAll();
  GameGlobalData::ResetForTests();
  {
    engine::Runtime rt;
    rt.SetClock(std::make_unique<engine::ManualClock>(1.7e9));
    bench::LoadBattleWorld();
    AudioManager::Instance().Init({"Sound/hitbrick", "Sound/break1"});
    CubeColor::SetCubeColorChangeVale();
    GameGlobalData::unlockID = 50;  // volleys of 7 or 8
    GameGlobalData::cubeMoveSpeed = 0;
    GameGlobalData::cubeHpSubRate = 1;
    auto& ui = UIViewManager::Instance();
    ui.SpawnLayer(75, 75, UIViewManager::Type::Sprite);
    auto& layer = ui.GetLayerTran(75);
    CubeManager mgr(std::make_unique<IdleHelp>(), layer);
    mgr.OnPlay();
    // The wall: five columns, rows 1 unit apart from just above the middle of the screen upwards.
    for (int i = 0; i < cubes; ++i) {
      auto* cube = mgr.SpawnNewCube<CommonCube>("Cube/cube_common_1");
      cube->OnInit(CubeArg{1e9f, i % 5, 0});
      cube->transform().localPosition.y =
          1.0f + static_cast<float>(i / 5) * (8.0f / static_cast<float>((cubes + 4) / 5));
      mgr.AddCube(*cube);
    }
    // 30 pickups floating across the lower half, bouncing between the side walls (their fall is
    // switched off so they stay for the whole run).
    BattleWalls::Spawn(layer, 5.4f, 9.6f);
    GameItemMgr items(std::make_unique<GameItemHelp>(), layer);
    items.OnPlay();
    for (int k = 0; k < 30; ++k)
      items.ShowDrop(1 + k % 3,
                     {-4.5f + static_cast<float>(k % 10), -6.0f + 2.0f * static_cast<float>(k / 10)});
    rt.StepFrames(1);
    items.ForEachShown([](const GameItem& shown) {
      auto& item = const_cast<GameItem&>(shown);
      item.rigidbodyItem->SetGravityScale(0);
      item.rigidbodyItem->SetVelocity({item.transform().localPosition.x > 0 ? 3.0f : -3.0f, 0});
    });
    // Guns across the bottom, so some 200 bullets are in flight.
    bench::GunRow guns(layer);
    double elapsed = 0;
    auto frame = [&] {
      guns.Fire(elapsed);
      rt.StepFrames(1);
      elapsed += 1.0 / 60;
    };
    for (int k = 0; k < 600; ++k) frame();  // warm: pools, flashes and buffers at their size
    bench::CountAllocations(state, [&] { frame(); });
    state.counters["bullets"] = BulletManager::Instance().LiveCount();
    state.counters["cubes"] = static_cast<double>(mgr.cubes().size());
    state.counters["pickups"] = static_cast<double>(items.liveCount());
    if (state.counters["allocs"] > 0) state.SkipWithError("the steady cube frame allocated");
  }
  SingletonRegistry::ResetAll();
}

BENCHMARK(BM_CubeFrame)->ArgName("cubes")->Arg(15)->Arg(30)->Arg(60)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
