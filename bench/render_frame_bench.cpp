// The render path beside the logic: a normal battle played from the main screen as the runner plays
// it (fixed seed, the finger steering the plane from side to side), and each timed iteration steps
// one frame of logic and then draws it offscreen with the software renderer at 1080 x 1920, as
// --screenshot draws. No budget: the counters show the median and 99th percentile of each part and
// the drawing's share of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "FrameBudget.h"
#include "TempDataDir.h"
#include "app/GameHost.h"
#include "battle/cubes/CubeManager.h"
#include "core/base/ApplicationFacade.h"
#include "data/GameEnums.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Offscreen.h"
#include "engine/render/SceneRenderer.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

void BM_BattleFrameDrawn(benchmark::State& state) {
  bench::TempDataDir dir;
  if (!dir.UseAsDataDir()) {
    state.SkipWithError("no temporary data directory");
    return;
  }
  app::HostConfig config;
  config.startTime = 1.8e9;
  config.seed = 7;
  app::GameHost host(config);
  host.Start();
  host.Frames(240);  // loading, then the main screen
  ApplicationFacade::Instance().SendNotification("GAME_START", LevelType::Level);
  auto& pointer = host.runtime().Get<engine::PointerInput>();
  pointer.Press({540, 1500});
  long long frame = 0;
  // The finger sweeps across the lower screen and back every two seconds.
  auto steer = [&] {
    float x = 540 + 360 * std::sin(static_cast<float>(frame++) * 3.14159f / 60.0f);
    pointer.Move({x, 1500});
  };
  for (int i = 0; i < 180; ++i) {  // the battle starts and its first rows come down
    steer();
    host.Frames(1);
  }
  CubeManager* cubes = CubeManager::Current();
  if (!cubes || !cubes->isPlaying()) {
    state.SkipWithError("no battle is running");
    return;
  }
  engine::render::Offscreen target(kWidth, kHeight);
  engine::render::SceneRenderer renderer(target.renderer());
  renderer.Draw(host.runtime());  // pictures and glyphs are loaded on first use

  std::vector<double> logic, draw;
  logic.reserve(static_cast<std::size_t>(state.max_iterations));
  draw.reserve(static_cast<std::size_t>(state.max_iterations));
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    steer();
    auto t0 = Clock::now();
    host.Frames(1);
    auto t1 = Clock::now();
    renderer.Draw(host.runtime());
    target.Pixel(0, 0);  // waits for the renderer to finish the frame
    auto t2 = Clock::now();
    logic.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    draw.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
  }
  bool playing = cubes == CubeManager::Current() && cubes->isPlaying();
  host.Quit();
  if (logic.empty()) return;
  double logicMedian = bench::Percentile(logic, 0.5), drawMedian = bench::Percentile(draw, 0.5);
  state.counters["logic_median_us"] = logicMedian;
  state.counters["logic_p99_us"] = bench::Percentile(logic, 0.99);
  state.counters["draw_median_us"] = drawMedian;
  state.counters["draw_p99_us"] = bench::Percentile(draw, 0.99);
  state.counters["draw_share"] = drawMedian / (drawMedian + logicMedian);
  state.counters["placeholders"] = renderer.placeholders();
  if (!playing) state.SkipWithError("the battle ended while it was measured");
}

BENCHMARK(BM_BattleFrameDrawn)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
