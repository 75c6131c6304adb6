// One whole save of a played game: every saver's values written and the transaction committed to
// the store file, as on pause or at a battle's start. The board is played first - every slot
// unlocked and filled, planes merged, a gift waiting, prices recorded, the wallet and the progress
// away from their defaults - and the gold moves before each save, so every save has news to write.
// Budget: 5 ms (median); the counters give the median and the 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "TempDataDir.h"
#include "app/GameHost.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataManager.h"
#include "data/GameGlobalData.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTarget.h"
#include "screens/idle/NewPlayerGuideView.h"

namespace {

using G = GameGlobalData;
constexpr double kBudgetUs = 5000;

// Plays the board until it is full, as a player well into the game has it.
void PlayBoard() {
  G::NewPlayerGuideIndex = -1;
  UIViewManager::Instance().HideView<NewPlayerGuideView>();
  auto& board = MergeSystem::Instance();
  board.UnlockPlace(MergeSystem::MAX_PLACE_COUNT);
  // Pairs merged into the next plane, then the board filled up with a spread of planes.
  for (int id = 1; id <= 4; ++id) {
    MergeTarget* a = board.SpawnNewTarget(id);
    MergeTarget* b = board.SpawnNewTarget(id);
    if (a && b) board.OnMerge(*a, *b);
  }
  board.SpawnNewGift(1, 3);
  for (int id = 1; board.SpawnNewTarget(id % 9 + 1); ++id) board.SetTargetCost(id % 9 + 1, 100.0f * id);
  G::gold = 12345678.0;
  G::diamond = 4321;
  G::levelID = 17;
  G::maxLevel = 18;
  G::venomLevelID = 5;
  G::endlessBestDistance = 2468;
  G::speedupTime = 90;
}

void BM_FullSave(benchmark::State& state) {
  bench::TempDataDir dir;
  if (!dir.UseAsDataDir()) {
    state.SkipWithError("no temporary data directory");
    return;
  }
  app::HostConfig config;
  config.startTime = 1.8e9;
  app::GameHost host(config);
  host.Start();
  host.Frames(600);  // loading, then the main screen settles
  PlayBoard();
  host.Frames(60);
  // What the board did meanwhile (opened the box, merged a pair) leaves room: fill it again.
  for (int id = 1; MergeSystem::Instance().SpawnNewTarget(id % 5 + 10); ++id) {
  }
  if (!MergeSystem::Instance().IsFull()) {
    state.SkipWithError("the board is not full");
    return;
  }
  auto& saver = GameDataManager::Instance();
  saver.SaveData();  // the first save creates every key

  std::vector<double> samples;
  samples.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    G::gold += 1;
    auto t0 = std::chrono::steady_clock::now();
    saver.SaveData();
    auto t1 = std::chrono::steady_clock::now();
    samples.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  host.Quit();
  std::sort(samples.begin(), samples.end());
  auto at = [&](double q) {
    return samples[static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["budget_us"] = kBudgetUs;
}

BENCHMARK(BM_FullSave)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
