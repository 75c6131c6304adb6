// The virus map's refresh of its eleven entries (bar, hint, portrait colour from the saved counters),
// on a game as the executable starts it with the map opened once; reported with its heap
// allocations per refresh, which should be none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "AllocCounter.h"
#include "TempDataDir.h"
#include "app/GameHost.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "screens/battle/VirusMapView.h"

namespace {

void BM_VirusMapRefresh(benchmark::State& state) {
  bench::TempDataDir dir;
  if (!dir.UseAsDataDir()) {
    state.SkipWithError("no temporary data directory");
    return;
  }
  app::HostConfig config;
  config.startTime = 1.8e9;
  app::GameHost host{config};
  host.Start();
  host.Frames(300);
  GameGlobalData::NewPlayerGuideIndex = -1;
  UIViewManager::Instance().ShowView<VirusMapView>("MAP_VIEW_INIT");
  host.Frames(30);
  auto* view = dynamic_cast<VirusMapView*>(UIViewManager::Instance().GetView("VirusMapView"));
  VirusMapViewMediator* map = view ? view->mediator() : nullptr;
  if (!map || map->items().size() != 11) {
    state.SkipWithError("the map has not its eleven entries");
    host.Quit();
    return;
  }
  // Some kinds met, some at a later step, one done: every branch of an entry's refresh.
  for (int i = 0; i < 11; ++i) {
    GameGlobalData::CurMapKillCount[static_cast<std::size_t>(i)] = i * 13;
    GameGlobalData::KillType[static_cast<std::size_t>(i)] = i % 2 ? 1 : -1;
  }
  GameGlobalData::CurMapRewardId[3] = 2;
  GameGlobalData::MapArriveMax[5] = 1;
  map->RefreshAll();
  long long before = bench::allocations.load();
  for (auto _ : state) map->RefreshAll();
  state.counters["allocsPerRefresh"] = benchmark::Counter(
      static_cast<double>(bench::allocations.load() - before), benchmark::Counter::kAvgIterations);
  host.Quit();
}

}  // namespace

BENCHMARK(BM_VirusMapRefresh)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
