// One frame of the virus field's logic: 15, 30 and 60 common viruses bouncing between the walls while
// 300 bullets rise through them and 20 coins fly (every frame moves the bullets, so contacts begin and end
// all the time; the bullets do no damage, so the viruses live on and every hit takes the full hit path with
// its slow, label and colour steps). The frame is the whole engine frame: the viruses' Update, the
// contact pass and its callbacks. The counter allocs/frame counts heap allocations in the timed
// frames once warm; it must stay 0. The cost grows linearly with the viruses.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "BattleWorld.h"
#include "RisingBullets.h"
#include "battle/common/Bullet.h"
#include "battle/common/CoinManager.h"
#include "battle/virus/GameItemManager.h"
#include "battle/virus/LevelDataVO.h"
#include "battle/virus/VenomCommon.h"
#include "battle/virus/VenomFloatGold.h"
#include "battle/virus/VenomWalls.h"
#include "core/base/Singleton.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Object.h"

namespace {

// Argument: viruses (300 bullets always).
void BM_VirusFieldFrame(benchmark::State& state) {
  const int viruses = static_cast<int>(state.range(0));
  SingletonRegistry::ResetAll();
  GameGlobalData::ResetForTests();
  engine::Runtime rt;
  rt.SetClock(std::make_unique<engine::ManualClock>(1.7e9));
  rt.SetRandom(std::make_unique<engine::Random>(3));
  bench::LoadBattleWorld();
  GameGlobalData::BallRedValue = 20;
  UIViewManager& ui = UIViewManager::Instance();
  ui.screenHeight = 19.2f, ui.screenWide = 10.8f;
  UIViewManager::Screen_WF = 5.4f;
  engine::Object& layer = engine::Object::Create("LayerSprite_85");
  VenomWalls::Ensure(layer.transform());
  std::vector<VenomCommon*> field;
  for (int i = 0; i < viruses; ++i) {
    engine::Object& o = engine::Object::Create("Venom0(Clone)", &layer);
    o.layer = VenomWalls::kVenomLayer;
    engine::Object::Create("Parent", &o);
    o.AddComponent<engine::Collider2D>().SetCircle(0.58f);
    auto& v = o.AddComponent<VenomCommon>();
    BallVO vo;
    vo.InitPos = {-4.5f + 9.0f * static_cast<float>(i % 10) / 9.0f, -8.0f + 2.5f * static_cast<float>(i / 10),
                  0};
    vo.BallID = 1, vo.DivideCount = 1, vo.HitCount = 1000, vo.MoveSpeed = 2.6f, vo.Scale = 0.75f;
    vo.ShowValue = 1;
    v.SetParent(layer.transform());
    v.Spawn(vo);
    field.push_back(&v);
  }
  bench::RisingBullets bullets(rt, layer, 300);
  auto frame = [&] {
    bullets.Rise();
    rt.StepFrames(1);
  };
  // 20 coins of a kill fan on their way to the gold icon, set far off so they fly the whole run.
  ui.SpawnLayer(120, 120, UIViewManager::Type::Sprite);
  VenomFloatGold::BoardGoldPerSecond = [] { return 2.0; };
  CoinManager::CoinRecoverPos = {0, 2000, 0};
  CoinManager::Instance().SpawnFloatCoin(20, {0, 0, 0}, 18);
  for (int i = 0; i < 240; ++i) frame();  // warm: every buffer at its steady size

  bench::CountAllocations(
      state, [&] { frame(); }, "allocs/frame");
  state.counters["viruses"] = static_cast<double>(viruses);
  int alive = 0;
  for (auto* v : field) alive += v->object().activeSelf() ? 1 : 0;
  state.counters["alive"] = alive;
  int flying = 0;
  if (const auto* pool = GameItemManager::Instance().PoolOf(ResourcePath::FLOATCOIN))
    for (const auto& h : *pool)
      if (auto* c = dynamic_cast<VenomFloatGold*>(h.get()); c && c->isFlying()) ++flying;
  state.counters["coinsFlying"] = flying;
  SingletonRegistry::ResetAll();
}
BENCHMARK(BM_VirusFieldFrame)->Arg(15)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
