// A steady virus-battle frame of the pickups and coins: 20 coins in flight to the gold icon, 8
// pickups drifting and 3 working with a count-down listener each, the contact pass against the
// plane's trigger. The "allocs" counter is the heap allocations per frame; it should be 0.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "battle/common/BattleTypes.h"
#include "battle/common/CoinManager.h"
#include "battle/common/PlayerManager.h"
#include "battle/virus/GameItemManager.h"
#include "battle/virus/ItemBase.h"
#include "battle/virus/VenomFloatGold.h"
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
using Type = CoinManager::ItemType;

void BM_VirusItemsFrame(benchmark::State& state) {
  SingletonRegistry::ResetAll();
  G::ResetForTests();
  {
    engine::Runtime rt;
    rt.Get<engine::TweenManager>();
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    engine::RegisterSpriteTypes();
    engine::RegisterPhysicsTypes();
    RegisterBattleTypes();
    G::LoadTables();
    auto& ui = UIViewManager::Instance();
    ui.SpawnLayer(75, 75, UIViewManager::Type::Sprite);
    ui.SpawnLayer(120, 120, UIViewManager::Type::Sprite);
    G::gameType = LevelType::Virus;
    G::GameState = GameState::Gaming;
    VenomFloatGold::BoardGoldPerSecond = [] { return 2.0; };
    // The coins fly far, so that they are still in flight at the end of the run.
    CoinManager::CoinRecoverPos = {0, 2000, 0};
    auto& plane = engine::Object::Create("plane", &ui.GetLayerTran(75).object());
    plane.transform().localPosition = {100, -7, 0};  // away from the drifting pickups
    auto& trigger = plane.AddComponent<engine::Collider2D>();
    trigger.SetTrigger(true);
    trigger.SetTag("Plane");
    trigger.SetLayer(8);
    trigger.SetBox({0.6f, 0.8f});

    auto& coins = CoinManager::Instance();
    coins.SpawnFloatCoin(20, {0, 0, 0}, 18);
    std::vector<ItemBase*> items;
    for (int k = 0; k < 11; ++k) {
      ItemBase* item =
          coins.Sqawn({-4.0f + static_cast<float>(k) * 0.8f, 2}, static_cast<Type>(1 + k % 4), {0, 1}, false);
      item->DurationOffset = 100000;  // neither the life nor the effect ends during the run
      items.push_back(item);
    }
    int counted = 0;
    for (int k = 0; k < 3; ++k) {
      items[static_cast<std::size_t>(k)]->PlayItem(nullptr, 0);
      items[static_cast<std::size_t>(k)]->EventItemCountDownUpdate.AddListener(
          [&](float, float) { ++counted; });
    }
    for (int k = 0; k < 60; ++k) rt.StepFrames(1);  // warm: every coin past its burst
    bench::CountAllocations(state, [&] { rt.StepFrames(1); });
    int flying = 0;
    if (const auto* pool = GameItemManager::Instance().PoolOf(ResourcePath::FLOATCOIN))
      for (const auto& h : *pool)
        if (auto* c = dynamic_cast<VenomFloatGold*>(h.get()); c && c->isFlying()) ++flying;
    state.counters["coinsFlying"] = flying;
    state.counters["countDowns"] = counted;
  }
  VenomFloatGold::BoardGoldPerSecond = nullptr;
  SingletonRegistry::ResetAll();
  G::ResetForTests();
}

BENCHMARK(BM_VirusItemsFrame)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
