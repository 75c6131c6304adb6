// One frame of a boss level's logic: the hand-strike boss (behaviour [1, 2, 7, 2]) moving and
// striking on its machine, 40 common viruses of the stage's pools bouncing between the walls and 300
// bullets rising through them all (they do no damage, so nothing dies and every hit takes the full
// hit path). The frame is the whole engine frame plus the stage's tick and the machines' update.
// Counters: allocs/frame (heap allocations per timed frame once warm; must stay 0) and heaviestUs
// (the slowest timed frame, in microseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "BattleWorld.h"
#include "RisingBullets.h"
#include "battle/common/Bullet.h"
#include "battle/common/EffectManager.h"
#include "battle/common/HitEffects.h"
#include "battle/virus/LevelBoss.h"
#include "battle/virus/LevelDataVO.h"
#include "battle/virus/VenomBoss.h"
#include "battle/virus/VenomWalls.h"
#include "core/FsmManager.h"
#include "core/base/Singleton.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Object.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

void BM_VirusBossFrame(benchmark::State& state) {
  SingletonRegistry::ResetAll();
  GameGlobalData::ResetForTests();
  engine::Runtime rt;
  rt.SetClock(std::make_unique<engine::ManualClock>(1.7e9));
  rt.SetRandom(std::make_unique<engine::Random>(3));
  bench::LoadBattleWorld();
  GameGlobalData::BallRedValue = 20;
  GameGlobalData::GameState = GameState::Gaming;
  UIViewManager& ui = UIViewManager::Instance();
  ui.screenHeight = 19.2f, ui.screenWide = 10.8f;
  UIViewManager::Screen_WF = 5.4f;
  ui.SpawnLayer(75, 75, UIViewManager::Type::Sprite);
  ui.SpawnLayer(85, 85, UIViewManager::Type::Sprite);
  ui.SpawnLayer(120, 120, UIViewManager::Type::Sprite);
  EffectManager::Instance().AddEffAction(7, std::make_unique<BossBombEffect>());
  engine::Transform& layer = VenomLayer();
  VenomWalls::Ensure(layer);
  FsmManager fsms;
  VenomBoss::SetFsmSource([&fsms] { return &fsms; });

  // The stage on 40 common viruses in its third round, with a life that outlasts the run for them
  // and the boss. They show no value, so no batch pause holds them back.
  std::vector<BallVO> list;
  for (int i = 0; i < 40; ++i) {
    glm::vec3 at{-4.5f + 9.0f * static_cast<float>(i % 10) / 9.0f, -8.0f + 2.5f * static_cast<float>(i / 10),
                 0};
    BallVO vo = MakeBallVO(GameGlobalData::venomConifg()[0], 1, 1000, at, true);
    vo.ShowValue = 0;
    list.push_back(vo);
  }
  LevelBoss level;
  level.StartBossWith(list, {0, 0, 40}, 100, 1e9f, 1);
  auto frame = [&] {
    level.SetTimer(kDt);
    rt.StepFrames(1);
    fsms.Update(kDt, kDt);
  };
  bench::RisingBullets bullets(rt, layer.object(), 300);
  auto shot = [&] {
    bullets.Rise();
    frame();
  };
  // Warm until every virus is out and through a whole behaviour cycle: every buffer at its steady size.
  for (int i = 0; i < 1800; ++i) shot();

  double heaviest = 0;
  bench::CountAllocations(
      state,
      [&] {
        auto t0 = std::chrono::steady_clock::now();
        shot();
        std::chrono::duration<double, std::micro> us = std::chrono::steady_clock::now() - t0;
        heaviest = std::max(heaviest, us.count());
      },
      "allocs/frame");
  state.counters["heaviestUs"] = heaviest;
  state.counters["bossAlive"] = level.boss() && level.boss()->object().activeSelf() ? 1 : 0;
  int alive = 0;
  level.ForEachPooled([&](BarrierBase& b) { alive += b.object().activeSelf() ? 1 : 0; });
  state.counters["pooledActive"] = alive;  // the boss and the viruses
  state.counters["released"] = level.LevelProgress();
  level.Destroy();
  fsms.Shutdown();
  VenomBoss::SetFsmSource(nullptr);
  SingletonRegistry::ResetAll();
}
BENCHMARK(BM_VirusBossFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
