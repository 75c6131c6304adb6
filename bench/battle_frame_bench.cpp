// The heaviest frame of each cube battle kind, on the real game in-process as the headless runner
// plays it: a fixed seed, saved values written before the start, the battle started by its
// notification, the plane steered by a finger sweeping left and right, and a warm-up before timing.
// Each timed iteration is one whole frame; the shared frame budget reports its median and 99th
// percentile against 500 us and fails the benchmark when a frame allocated. Each benchmark also
// checks every timed frame for the state it is about and fails when the battle left it.
// BATTLE_BENCH_TRACE=1 prints the battle's state once a second of the warm-up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "FrameBudget.h"
#include "TempDataDir.h"
#include "app/GameHost.h"
#include "battle/common/BulletManager.h"
#include "battle/common/PlayerManager.h"
#include "battle/cubes/BossCube.h"
#include "battle/cubes/BossLevelHelp.h"
#include "battle/cubes/CommonLevelHelp.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/GoldLevelHelp.h"
#include "core/base/ApplicationFacade.h"
#include "data/GameGlobalData.h"
#include "engine/input/PointerInput.h"
#include "engine/store/PreferenceStore.h"
#include "startup/GameManager.h"

namespace {

using G = GameGlobalData;

const bool kTrace = std::getenv("BATTLE_BENCH_TRACE") != nullptr;

class BattleRun {
 public:
  BattleRun(std::vector<std::pair<std::string, int>> saved, LevelType kind) {
    if (!dir_.ok()) return;
    setenv("VELMORA_DATA_DIR", dir_.path().c_str(), 1);
    {
      engine::PreferenceStore store(std::filesystem::path(dir_.path()) / engine::PreferenceStore::kFileName);
      store.SetInt("PlayerNewGuideIndex", -1);
      // Vibration off, as a player may set it: each hit on a cube asks the phone for a vibration,
      // which is the platform's work (its desktop stand-in keeps a record of every one).
      store.SetInt("GameShake", 0);
      for (const auto& [key, value] : saved) store.SetInt(key, value);
    }
    host_.Start();
    host_.Frames(180);
    ApplicationFacade::Instance().SendNotification("GAME_START", kind);
    host_.Frames(1);
    pointer_ = &host_.runtime().Get<engine::PointerInput>();
    PlayerManager::Instance().SetItemShield(true, kShieldSeconds);
    pointer_->Press(kFinger);
    host_.Frames(1);
    started_ = true;
  }
  ~BattleRun() { host_.Quit(); }

  bool ok() const { return started_; }

  // The battle runs: its cubes playing and not paused, the plane alive, no result or continue
  // offer on screen.
  bool Running() const {
    CubeManager* c = GameManager::cubeMgr();
    return c && c->isPlaying() && !c->isPause() && G::GameState == GameState::Gaming && !G::isDie;
  }

  // One frame: the finger a step further along its sweep, then the game's frame. The plane keeps
  // a shield up, as a shield pickup gives it, for the whole run: the walls' fixed blocks cannot be
  // shot, and a plane that hits one ends the battle. A shield pickup caught on the way sets its own
  // shorter shield; when that ends, this one is put up again.
  void Frame() {
    if (!G::isShield) PlayerManager::Instance().SetItemShield(true, kShieldSeconds);
    ++frame_;
    float x = kFinger.x + kSweep * std::sin(static_cast<float>(frame_) * kPhaseStep);
    pointer_->Move({x, kFinger.y});
    if (!kTrace) return host_.Frames(1);
    auto t0 = std::chrono::steady_clock::now();
    host_.Frames(1);
    double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    if (us > 1000) Trace(("slow frame " + std::to_string(static_cast<int>(us)) + " us").c_str());
  }

  void Trace(const char* what) const {
    if (!kTrace) return;
    CubeManager* c = GameManager::cubeMgr();
    std::fprintf(
        stderr,
        "%s f=%lld state=%d playing=%d pause=%d die=%d shield=%d cubes=%zu bullets=%d speed=%.2f stage=%d\n",
        what, frame_, static_cast<int>(G::GameState), c && c->isPlaying(), c && c->isPause(), G::isDie,
        G::isShield, c ? c->cubes().size() : 0,
        BulletManager::HasInstance() ? BulletManager::Instance().LiveCount() : -1, G::cubeMoveSpeed,
        G::levelProgress);
    if (auto* help = GameManager::cubeMgr()
                         ? dynamic_cast<BossLevelHelp*>(GameManager::cubeMgr()->GetLevelHelp())
                         : nullptr)
      if (BossCube* boss = help->bossCube())
        std::fprintf(stderr, "  boss %s hp %.0f\n", boss->StateName().c_str(), boss->hp());
  }

  static constexpr float kShieldSeconds = 1e6f;
  // The finger: pressed low in the middle, then swept 3.8 units (380 px) either way once every 4 s.
  static constexpr glm::vec2 kFinger{540, 400};
  static constexpr float kSweep = 380;
  static constexpr float kPhaseStep = 2 * 3.14159265f / 240;

 private:
  bench::TempDataDir dir_;
  app::GameHost host_{{.startTime = 1.8e9, .utcOffset = 0, .seed = 7}};
  engine::PointerInput* pointer_ = nullptr;
  long long frame_ = 0;
  bool started_ = false;
};

// Called just before each benchmark's timed frames: a debugger breaking here and then on operator
// new finds what a steady frame allocates.
extern "C" __attribute__((noinline)) void BattleBenchTimingStarts() {
  asm volatile("");
}

// The cubes whose centre is on the screen (19.2 units high, centred on 0).
int OnScreen() {
  int n = 0;
  if (CubeManager* c = GameManager::cubeMgr())
    for (const auto& cube : c->cubes())
      if (!cube->IsDestroyed() && std::abs(cube->transform().localPosition.y) < 9.6f) ++n;
  return n;
}

// The shared report, and its figures on the error stream as well: a benchmark that fails (a frame
// allocated) shows no counters in the table.
void Report(benchmark::State& state, bench::FrameBudget& budget, const char* name) {
  budget.Report(state);
  std::fprintf(stderr,
               "%s: median_us %.1f p99_us %.1f allocs_per_frame %.3f allocating_frames %.0f of %lld\n", name,
               state.counters["median_us"].value, state.counters["p99_us"].value,
               state.counters["allocs_per_frame"].value, state.counters["allocating_frames"].value,
               static_cast<long long>(state.max_iterations));
}

// What a benchmark checks frame by frame while it times: cheap reads only, so the check itself
// neither allocates nor weighs on the figure.
struct Watch {
  long long frames = 0;
  long long wrong = 0;  // frames the battle was not in the state the benchmark is about
  void Count(bool ok) {
    ++frames;
    if (!ok) ++wrong;
  }
  // Fails the benchmark when any timed frame was outside the intended state.
  bool Report(benchmark::State& state, const char* what) const {
    if (wrong == 0) return true;
    std::string msg = std::to_string(wrong) + " of " + std::to_string(frames) + " timed frames: " + what;
    state.SkipWithError(msg.c_str());
    return false;
  }
};

// Runs `frames` warm-up frames at most until `ready` holds; false, with the benchmark failed, when
// it never does.
template <class Ready>
bool WarmUntil(benchmark::State& state, BattleRun& run, int frames, Ready&& ready, const char* what) {
  for (int i = 0; i < frames; ++i) {
    run.Frame();
    if (i % 60 == 0) run.Trace("warm");
    if (ready()) return true;
  }
  std::string msg = std::string("the battle never reached its state: ") + what;
  state.SkipWithError(msg.c_str());
  return false;
}

// A normal level at its fullest: level 104 (a level row without a boss), whose last sub-level ends
// with module 123, the longest wall of the shipped modules (26 rows, 97 cubes); it is the 16th
// module of the level (5 + 5 + 6). Timing starts once that wall has come down far enough to hold
// kFullScreen cubes on the screen, and covers the 4 s it fills the screen.
constexpr int kLongestWall = 16;
constexpr int kFullScreen = 50;
void BM_NormalLevelFrame(benchmark::State& state) {
  BattleRun run({{"GameLevelID", 103}}, LevelType::Level);
  if (!run.ok()) return state.SkipWithError("the battle did not start");
  auto* help = dynamic_cast<CommonLevelHelp*>(GameManager::cubeMgr()->GetLevelHelp());
  if (!help) return state.SkipWithError("level 104 has no wall spawner");
  auto cubes = [] { return GameManager::cubeMgr() ? GameManager::cubeMgr()->cubes().size() : 0u; };
  if (!WarmUntil(
          state, run, 240 * 60,
          [&] {
            return run.Running() && help->modulesSpawned() >= kLongestWall && OnScreen() >= kFullScreen;
          },
          "module 123 filling the screen"))
    return;
  run.Trace("timed");
  BattleBenchTimingStarts();
  Watch watch;
  bench::FrameBudget budget(state, 500);
  budget.Run(state, [&] {
    run.Frame();
    watch.Count(run.Running() && cubes() >= kFullScreen);
  });
  run.Trace("after");
  state.counters["on_screen_after"] = OnScreen();
  Report(state, budget, "BM_NormalLevelFrame");
  watch.Report(state, "the wall thinned out or the battle stopped");
}

// A boss level with its boss fighting: level 15, boss row 3, whose skills sweep, make two rows of
// cubes below it, sweep again and sprint down to the bottom. Timing starts once its machine has run
// its first sweep and made its cubes, and covers 10 s of the fight.
void BM_BossLevelFrame(benchmark::State& state) {
  BattleRun run({{"GameLevelID", 14}}, LevelType::Level);
  if (!run.ok()) return state.SkipWithError("the battle did not start");
  auto* help = dynamic_cast<BossLevelHelp*>(GameManager::cubeMgr()->GetLevelHelp());
  if (!help) return state.SkipWithError("level 15 has no boss spawner");
  bool madeCubes = false;
  if (!WarmUntil(
          state, run, 240 * 60,
          [&] {
            BossCube* boss = help->bossCube();
            if (boss && boss->skillType() == CurSkillType::CreateCube) madeCubes = true;
            return madeCubes && boss && boss->skillType() == CurSkillType::Move;
          },
          "the boss attacking"))
    return;
  run.Trace("timed");
  BattleBenchTimingStarts();
  Watch watch;
  bench::FrameBudget budget(state, 500);
  budget.Run(state, [&] {
    run.Frame();
    BossCube* boss = help->bossCube();
    watch.Count(run.Running() && boss && !boss->isEntering() && boss->skillType() != CurSkillType::None);
  });
  run.Trace("after");
  Report(state, budget, "BM_BossLevelFrame");
  watch.Report(state, "the boss was gone or idle, or the battle stopped");
}

// The gold level half-way: its gold walls falling, their coins thrown and flying to the plane.
// Timing starts 20 s into the minute and covers 20 s.
void BM_GoldLevelFrame(benchmark::State& state) {
  BattleRun run({{"GameUnLockID", 5}}, LevelType::Gold);
  if (!run.ok()) return state.SkipWithError("the battle did not start");
  auto* help = dynamic_cast<GoldLevelHelp*>(GameManager::cubeMgr()->GetLevelHelp());
  if (!help) return state.SkipWithError("the gold level has no gold spawner");
  if (!WarmUntil(
          state, run, 60 * 60, [&] { return run.Running() && help->levelTime() <= 40; },
          "20 s into the gold level"))
    return;
  run.Trace("timed");
  BattleBenchTimingStarts();
  Watch watch;
  bench::FrameBudget budget(state, 500);
  budget.Run(state, [&] {
    run.Frame();
    watch.Count(run.Running() && help->levelTime() > 0);
  });
  run.Trace("after");
  Report(state, budget, "BM_GoldLevelFrame");
  watch.Report(state, "the gold clock ran out or the battle stopped");
}

// The endless run at its fastest: the walls fall at 7.5 units a second, reached after some 90
// distance steps.
constexpr float kEndlessTop = 7.5f;
void BM_EndlessRunFrame(benchmark::State& state) {
  BattleRun run({}, LevelType::Endless);
  if (!run.ok()) return state.SkipWithError("the battle did not start");
  auto atTop = [] {
    return G::cubeMoveSpeed >= kEndlessTop - 1e-4f && G::cubeMoveSpeed <= kEndlessTop + 1e-4f;
  };
  if (!WarmUntil(
          state, run, 180 * 60, [&] { return run.Running() && atTop(); }, "the top speed"))
    return;
  run.Trace("timed");
  BattleBenchTimingStarts();
  Watch watch;
  bench::FrameBudget budget(state, 500);
  budget.Run(state, [&] {
    run.Frame();
    watch.Count(run.Running() && atTop());
  });
  run.Trace("after");
  Report(state, budget, "BM_EndlessRunFrame");
  watch.Report(state, "the walls fell slower or faster than the top speed, or the battle stopped");
}

BENCHMARK(BM_NormalLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_BossLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_GoldLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);
BENCHMARK(BM_EndlessRunFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
