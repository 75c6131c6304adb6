// The heaviest virus-battle frame of the player's side once warm: the plane firing the super gun at
// its cap of 220 bullets per 0.8 s, the wingman on station firing the same pattern, both side
// weapons on their timers, the mount following, the contact pass against 100 target stand-ins.
// The "allocs" counter is the heap allocations per frame; it should be 0.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "BattleWorld.h"
#include "battle/common/BattleTypes.h"
#include "battle/common/BulletManager.h"
#include "battle/common/Player.h"
#include "battle/common/PlayerManager.h"
#include "battle/common/Wingman.h"
#include "core/base/Condition.h"
#include "core/base/Singleton.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/anim/AnimTypes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTypes.h"

namespace {

using G = GameGlobalData;

void BM_PlayerSideFrame(benchmark::State& state) {
  SingletonRegistry::ResetAll();
  G::ResetForTests();
  {
    engine::Runtime rt;
    rt.Get<engine::TweenManager>();
    bench::LoadBattleWorld();
    auto& ui = UIViewManager::Instance();
    ui.uiWide = 1080;
    ui.uiHeight = 1920;
    ui.screenWide = 10.8f;
    ui.screenHeight = 19.2f;
    ui.SpawnLayer(75, 75, UIViewManager::Type::Sprite);
    Condition::planeInitPos = {0, -7, 0};
    auto& layer = ui.GetLayerTran(75).object();
    for (int k = 0; k < 100; ++k) {  // ten rows of target stand-ins over the upper screen
      auto& box = engine::Object::Create("target", &layer);
      box.transform().localPosition = {-4.5f + static_cast<float>(k % 10),
                                       1.0f + static_cast<float>(k / 10) * 0.8f, 0};
      box.AddComponent<engine::Collider2D>().SetBox({0.6f, 0.6f});
    }
    G::gameType = LevelType::Virus;
    G::GameState = GameState::Gaming;
    G::unlockID = 50;
    G::WeaponID = 0;
    G::Addfirespeed = 220;  // the fire-rate pickup at its cap
    auto& planes = PlayerManager::Instance();
    planes.LeaderSpawn();
    planes.LeaderRest();
    planes.ChangeLeaderShooter(ShooterType::Super, true, true);
    planes.UseWeaponSlip();
    planes.SetTouchState(true);
    planes.WingmanSpawn();
    for (int k = 0; k < 600; ++k) rt.StepFrames(1);  // warm: pools at their size, mount and wingman arrived
    bench::CountAllocations(state, [&] { rt.StepFrames(1); });
    state.counters["bullets"] = BulletManager::Instance().LiveCount();
    state.counters["volleys"] = planes.GetLeaderObj() ? planes.GetLeaderObj()->volleys : 0;
  }
  Condition::planeInitPos = {};
  SingletonRegistry::ResetAll();
}

BENCHMARK(BM_PlayerSideFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
