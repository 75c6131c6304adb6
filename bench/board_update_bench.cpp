// One frame of the merge board at its busiest: twelve slots (eight planes of different ids and four
// supply crates, which stand until tapped), a long queue of pending boxes waiting for a slot, a timed
// earning boost and an auto-merge run. Reports the heap allocations per frame after the warm-up and
// the share of frames that allocate at all; both are 0 on a steady board, paying planes, their
// earning tips and the once-a-second count-downs included.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "TempDataDir.h"
#include "core/audio/AudioManager.h"
#include "core/pool/EffectHelper.h"
#include "core/res/SpriteResComponent.h"
#include "data/GameDataManager.h"
#include "data/GameGlobalData.h"
#include "economy/EarningBuffManager.h"
#include "economy/MergeAutoManager.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergePlace.h"
#include "economy/merge/MergePlaceSetting.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/OfflineSetting.h"
#include "economy/merge/PlaneMGiftHelper.h"
#include "engine/Runtime.h"
#include "engine/anim/AnimTypes.h"
#include "engine/scene/Object.h"
#include "engine/settings/DataDir.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/ui/UiTypes.h"

namespace {

void BM_BoardUpdate(benchmark::State& state) {
  using G = GameGlobalData;
  bench::TempDataDir dir;
  if (!dir.ok()) {
    state.SkipWithError("no temporary data directory");
    return;
  }
  engine::SetDataDir(dir.path());
  {
    engine::Runtime rt;
    rt.SetClock(std::make_unique<engine::ManualClock>(1.7e9, 0, true));
    rt.SetRandom(std::make_unique<engine::Random>(1));
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    engine::RegisterSpriteTypes();
    SpriteResComponent::Register();
    EffectHelper::RegisterTypes();  // the merge flash and the slot-opening effect
    // The coin sound the earning tips play, loaded as start-up loads the game's sounds.
    AudioManager::Instance().Init({"Sound/coin"});
    G::LoadTables();
    GameDataManager::Instance().InitData();
    engine::Object& layer70 = engine::Object::Create(rt.scene(), "SpriteLayer70");
    engine::Object& layer80 = engine::Object::Create(rt.scene(), "UILayer80");
    auto& board = MergeSystem::Instance();
    board.SetMergeRule();
    board.SetMergeEvent();
    board.InitEarningTip(layer80.transform());
    board.Init(layer70.transform(), MergeTargetData::FromTable(G::mergeTargetJson()));
    board.InitPlaceAndTarget(MergePlaceSetting::ForScreenHeightHalf(9.6f));
    board.InitGift(MergeGiftData::FromTable(G::mergeGiftJson()), std::make_unique<PlaneMGiftHelper>());
    board.InitOffline(OfflineSetting{});
    board.Start();
    G::unlockID = 12;
    G::planeID = 12;
    board.UnlockPlace(6);
    board.UnlockPlaceByAD();
    board.UnlockPlaceByAD();
    auto places = board.GetAllPlaces();
    int plane = 2;
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!places[i]->IsEmptyAndNotLock()) continue;
      if (i < 8)
        board.SpawnNewTarget(plane++, *places[i]);
      else
        board.SpawnNewGift(*places[i], PlaneMGiftHelper::kVideoGift, 0);
    }
    auto* helper = board.giftMgr()->giftHelper();
    for (int i = 0; i < 60; ++i) helper->AddCache(PlaneMGiftHelper::Height);
    EarningBuffManager::Instance().AddListAndStart(5, 1e6);
    MergeAutoManager::Instance().Start();
    // The drops end, the timers settle, and the earning tips' pool grows to what the planes' payouts
    // in flight together need (their random delays make the peak rare).
    for (int i = 0; i < 60 * 120; ++i) rt.Step(1.0f / 60);

    long long before = bench::allocations.load();
    long framesAllocating = 0;
    for (auto _ : state) {
      long long at = bench::allocations.load();
      rt.Step(1.0f / 60);
      framesAllocating += bench::allocations.load() != at;
    }
    long long after = bench::allocations.load();
    auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(after - before) / frames);
    state.counters["allocating_frames"] = benchmark::Counter(static_cast<double>(framesAllocating) / frames);
    state.counters["board_full"] = board.IsFull() ? 1 : 0;
    MergeSystem::ResetForTests();
    MergeAutoManager::ResetForTests();
    EarningBuffManager::ResetForTests();
    AudioManager::ResetForTests();
  }
}

BENCHMARK(BM_BoardUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
