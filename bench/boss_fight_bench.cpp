// A steady frame of a boss fight: the boss sweeping under its state machine while six guns' bullets
// rise into it, ten cubes it made standing below it and a full wall of 25 cubes, all ticked by the
// cube manager. The boss's list is one sweep (re-entered every few seconds), so every frame after
// warm-up is the same kind of frame; the cubes never die. The counters: allocs per frame once warm
// (must be 0), the bullets in flight and the cubes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "BattleWorld.h"
#include "battle/common/BulletManager.h"
#include "battle/common/PlayerManager.h"
#include "battle/common/ShooterManager.h"
#include "battle/cubes/BossCube.h"
#include "battle/cubes/CommonCube.h"
#include "battle/cubes/CubeColor.h"
#include "battle/cubes/CubeManager.h"
#include "core/FsmManager.h"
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

void BM_BossFightFrame(benchmark::State& state) {
  SingletonRegistry::ResetAll();
  GameGlobalData::ResetForTests();
  {
    engine::Runtime rt;
    rt.SetClock(std::make_unique<engine::ManualClock>(1.7e9));
    bench::LoadBattleWorld();
    AudioManager::Instance().Init({"Sound/hitbrick", "Sound/break1"});
    CubeColor::SetCubeColorChangeVale();
    GameGlobalData::unlockID = 50;
    // Each hit on the boss asks the phone for a light vibration; that is the platform's work (its
    // desktop stand-in keeps a record), so the setting is off here.
    GameGlobalData::IsShake = false;
    GameGlobalData::cubeMoveSpeed = 0;
    GameGlobalData::cubeHpSubRate = 1;
    auto& ui = UIViewManager::Instance();
    ui.SpawnLayer(75, 75, UIViewManager::Type::Sprite);
    auto& layer = ui.GetLayerTran(75);
    FsmManager fsms;
    BossCube::SetFsmManagerSource([&fsms] { return &fsms; });
    CubeManager mgr(std::make_unique<IdleHelp>(), layer);
    mgr.OnPlay();
    // The wall: five rows of five from the middle of the screen down.
    for (int i = 0; i < 25; ++i) {
      auto* cube = mgr.SpawnNewCube<CommonCube>("Cube/cube_common_2");
      cube->OnInit(CubeArg{1e9f, i % 5, 0});
      cube->transform().localPosition.y = -1.0f - 1.2f * static_cast<float>(i / 5);
      mgr.AddCube(*cube);
    }
    // The boss, sweeping for ever (skill 1 only), and ten cubes of its own standing below it.
    BossConfigStruct row;
    row.ID = 1;
    row.BossBehavior = {1};
    auto* boss = mgr.SpawnNewCube<BossCube>("Cube/cube_boss_1");
    boss->SetBossConfig(row);
    boss->OnInit(CubeArg{1e12f, 0, 0});
    mgr.AddCube(*boss);
    for (int i = 0; i < 10; ++i) {
      auto* cube = mgr.SpawnNewCube<CommonCube>("Cube/cube_common_1");
      cube->OnInit(CubeArg{1e9f, i % 5, i / 5, true, -4.8f - 3.2f, 0.0f});
      cube->ShowAlphaAnim();
      mgr.AddCube(*cube);
    }
    bench::GunRow guns(layer);
    double elapsed = 0;
    const float dt = 1.0f / 60.0f;
    auto frame = [&] {
      guns.Fire(elapsed);
      rt.StepFrames(1);
      fsms.Update(dt, dt);
      elapsed += dt;
    };
    // Warm: the entry move, the machine, pools, flashes and buffers at their size, a few re-entries
    // of the sweep.
    for (int k = 0; k < 900; ++k) frame();
    if (boss->StateName() != "idle") state.SkipWithError("the boss is not sweeping");
    bench::CountAllocations(state, [&] { frame(); });
    state.counters["bullets"] = BulletManager::Instance().LiveCount();
    state.counters["cubes"] = static_cast<double>(mgr.cubes().size());
    if (state.counters["allocs"] > 0) state.SkipWithError("the steady boss frame allocated");
    fsms.Shutdown();
    BossCube::SetFsmManagerSource({});
  }
  SingletonRegistry::ResetAll();
}

BENCHMARK(BM_BossFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
