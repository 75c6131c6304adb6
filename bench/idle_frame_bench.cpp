// One frame of the whole game idling on the main screen, as the headless runner steps it: the board
// earning, the screens' timers and tweens, the notifications they send.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempDataDir.h"
#include "app/GameHost.h"

namespace {

void BM_IdleFrame(benchmark::State& state) {
  // The game keeps its store under the data directory; a fresh one makes every run a new game.
  bench::TempDataDir dir;
  if (!dir.ok()) {
    state.SkipWithError("no temporary data directory");
    return;
  }
  setenv("VELMORA_DATA_DIR", dir.path().c_str(), 1);
  {
    app::GameHost host({.startTime = 1.7e9});
    host.Start();
    host.Frames(600);  // loading, then the main screen settles
    for (auto _ : state) host.Frames(1);
    host.Quit();
  }
}

BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
