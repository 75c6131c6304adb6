// The new-player guide's and the merge hint's per-frame and per-tick work on a fresh game, as the
// executable starts it: the hole following its rectangle while a step shows (reported with its
// heap allocations per frame after the warm-up), one tick of the idle count over a full board, and
// building the plane selection's carousel of every plane row.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "AllocCounter.h"
#include "TempDataDir.h"
#include "app/GameHost.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "economy/WaitGuideManager.h"
#include "economy/merge/MergeSystem.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "screens/idle/NewPlayerGuideView.h"
#include "screens/idle/SelectView.h"

namespace {

// A fresh game on the main screen, in a data directory of its own.
class FreshGame {
 public:
  FreshGame() {
    ok_ = dir_.ok();
    if (!ok_) return;
    setenv("VELMORA_DATA_DIR", dir_.path().c_str(), 1);
    host.Start();
    host.Frames(600);
  }
  ~FreshGame() {
    if (ok_) host.Quit();
  }
  bool ok() const { return ok_; }
  app::GameHost host{{.startTime = 1.8e9}};

 private:
  bench::TempDataDir dir_;
  bool ok_ = false;
};

void BM_GuideHoleFrame(benchmark::State& state) {
  FreshGame game;
  engine::Object* o =
      game.ok() ? game.host.runtime().scene().Find("MainCanvas/LayerUI_110/ui_guideview(Clone)/GuideMask")
                : nullptr;
  GuideMask* mask = o ? o->GetComponent<GuideMask>() : nullptr;
  if (!mask || !mask->isGuiding()) {
    state.SkipWithError("no guide step shows");
    return;
  }
  for (int i = 0; i < 10; ++i) mask->Update();
  long long before = bench::allocations.load();
  for (auto _ : state) mask->Update();
  state.counters["allocsPerFrame"] = benchmark::Counter(
      static_cast<double>(bench::allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_HintTickFullBoard(benchmark::State& state) {
  FreshGame game;
  if (!game.ok()) {
    state.SkipWithError("no temporary data directory");
    return;
  }
  GameGlobalData::NewPlayerGuideIndex = -1;
  UIViewManager::Instance().HideView<NewPlayerGuideView>();
  auto& board = MergeSystem::Instance();
  for (int id = 1; board.SpawnNewTarget(id % 7 + 1); ++id) {
  }
  WaitGuide* hint = WaitGuideManager::Instance().waitGuide();
  for (auto _ : state) {
    hint->Timing();
    // Keep it from opening, so every tick does the whole count.
    hint->ResetTime();
  }
}

void BM_SelectCarouselBuild(benchmark::State& state) {
  FreshGame game;
  if (!game.ok()) {
    state.SkipWithError("no temporary data directory");
    return;
  }
  auto& ui = UIViewManager::Instance();
  const std::string key = UIViewManager::KeyOf<SelectView>();
  for (auto _ : state) {
    state.PauseTiming();
    ui.RemoveView(key);
    ui.RegisterView(std::make_shared<SelectView>());
    state.ResumeTiming();
    // The first show loads the template and builds one cell per plane row.
    ui.ShowView<SelectView>("Select_VIEW_INIT");
  }
}

BENCHMARK(BM_GuideHoleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintTickFullBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectCarouselBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
