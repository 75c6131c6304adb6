// A steady firing frame of the main gun once the pools are warm: the volley spawned from the pool,
// every bullet moved and parked, the contact pass against a row of targets, an overlap query and an
// effect spawn. The "allocs" counter is the heap allocations per frame; it should be 0.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "BattleWorld.h"
#include "battle/common/BattleTypes.h"
#include "battle/common/BulletManager.h"
#include "battle/common/EffectManager.h"
#include "battle/common/PlayerManager.h"
#include "battle/common/ShooterManager.h"
#include "core/base/Singleton.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/anim/AnimTypes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/ui/UiTypes.h"

namespace {

void BM_FiringFrame(benchmark::State& state) {
  SingletonRegistry::ResetAll();
  GameGlobalData::ResetForTests();
  {
    engine::Runtime rt;
    bench::LoadBattleWorld();
    GameGlobalData::unlockID = 50;  // volleys of 7 or 8
    auto& ui = UIViewManager::Instance();
    ui.SpawnLayer(75, 75, UIViewManager::Type::Sprite);
    auto& layer = ui.GetLayerTran(75).object();
    auto& muzzle = engine::Object::Create("ShooterPos", &layer);
    muzzle.transform().SetPosition({0, -6, 75});
    for (int k = 0; k < 20; ++k) {  // a row of boxes the bullets fly through
      auto& box = engine::Object::Create("target", &layer);
      box.transform().localPosition = {-5.0f + 0.5f * static_cast<float>(k), 4, 0};
      box.AddComponent<engine::Collider2D>().SetBox({0.4f, 0.4f});
    }
    EffectManager::Instance().AddEffAction(3, std::make_unique<HitWeaponFireEffect>());
    IEffectAction* effect = EffectManager::Instance().GetEffAction(3);
    auto gun =
        ShooterManager::Instance().Spawn(PlayerManager::Instance().CreateShooterVO(), &muzzle.transform());
    auto& physics = rt.Get<engine::Physics2D>();
    engine::OverlapResults hits;
    double elapsed = 0, next = 0;
    auto frame = [&] {
      while (elapsed >= next) {
        gun->Fire();
        next += gun->distance();
      }
      effect->Spawn({0, 4, 0});
      physics.OverlapBox({0, 4}, {10, 1}, 0, hits);
      rt.StepFrames(1);
      elapsed += 1.0 / 60;
    };
    for (int k = 0; k < 600; ++k) frame();  // warm: pools at their size
    bench::CountAllocations(state, [&] { frame(); });
    state.counters["bullets"] = BulletManager::Instance().LiveCount();
  }
  SingletonRegistry::ResetAll();
}

BENCHMARK(BM_FiringFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
