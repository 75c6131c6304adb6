// Cold start: the velmora executable run headless as a whole new process, from the spawn until it
// has stepped the first frame of the main screen (the board) and ended. The frames up to that one
// are counted first in this process (the loading scene holds for a while and counts up frame by
// frame), and the child is told to step exactly that many; headless frames run as fast as they can,
// so the figure is wall-clock time, the child's exit included. Two kinds of start: the very first
// one (a new data directory every run) and a returning player's (a store saved by an earlier run).
// Budget: 150 ms (median).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempDataDir.h"
#include "app/GameDump.h"
#include "app/GameHost.h"

extern char** environ;

namespace {

#ifndef VELMORA_EXE
#error "the build gives the path of the velmora executable as VELMORA_EXE"
#endif

constexpr double kBudgetMs = 150;
constexpr double kStartTime = 1.8e9;
constexpr int kMaxFrames = 2000;

bool OnMainScreen(engine::Runtime& rt) {
  nlohmann::json d = app::GameDump(rt);
  if (d.value("scene", "") != "Main") return false;
  for (auto& s : d["screens"])
    if (s["name"] == "MainView") return s["shown"] == true;
  return false;
}

// Frames stepped until the first one that shows the main screen, counting that one; 0 when it never
// comes.
long long FramesToMainScreen(app::GameHost& host) {
  for (long long n = 1; n <= kMaxFrames; ++n) {
    host.Frames(1);
    if (OnMainScreen(host.runtime())) return n;
  }
  return 0;
}

// The frame counts of a first start and of a returning one, found by playing them here.
struct Counts {
  long long first = 0, returning = 0;
};
Counts CountFrames() {
  bench::TempDataDir dir;
  Counts c;
  if (!dir.ok()) return c;
  setenv("VELMORA_DATA_DIR", dir.path().c_str(), 1);
  app::HostConfig config;
  config.startTime = kStartTime;
  app::GameHost host(config);
  host.Start();
  c.first = FramesToMainScreen(host);
  host.Frames(60);
  host.Restart();
  c.returning = FramesToMainScreen(host);
  host.Quit();
  return c;
}

const Counts& FrameCounts() {
  static const Counts counts = CountFrames();
  return counts;
}

// Runs the executable with `args` to its end, output discarded; the wall time in milliseconds, or a
// negative value when it could not run or failed.
double RunMs(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(VELMORA_EXE));
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid;
  int rc = posix_spawn(&pid, VELMORA_EXE, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  auto t1 = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

std::vector<std::string> Args(const std::string& dataDir, const std::string& script) {
  return {
      "--headless", "--data-dir", dataDir, "--start-time", std::to_string(static_cast<long long>(kStartTime)),
      "--script",   script};
}

bool WriteScript(const std::filesystem::path& file, long long frames) {
  std::ofstream out(file);
  out << "# steps to the first frame of the main screen, then ends\nframes " << frames << "\n";
  return static_cast<bool>(out);
}

// Argument: 1 for a returning player, 0 for the first start.
void BM_ColdStart(benchmark::State& state) {
  const bool returning = state.range(0) == 1;
  const long long frames = returning ? FrameCounts().returning : FrameCounts().first;
  if (frames == 0) {
    state.SkipWithError("the main screen never showed in this process");
    return;
  }
  bench::TempDataDir scripts;
  if (!scripts.ok()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const std::filesystem::path script = std::filesystem::path(scripts.path()) / "start.script";
  const std::filesystem::path settle = std::filesystem::path(scripts.path()) / "settle.script";
  if (!WriteScript(script, frames) || !WriteScript(settle, frames + 120)) {
    state.SkipWithError("cannot write the script");
    return;
  }
  // A returning player's store, saved by a run that reached the board and quit.
  std::unique_ptr<bench::TempDataDir> saved;
  if (returning) {
    saved = std::make_unique<bench::TempDataDir>();
    if (!saved->ok() || RunMs(Args(saved->path(), settle.string())) < 0) {
      state.SkipWithError("the first run of the game failed");
      return;
    }
  }
  std::vector<double> samples;
  for (auto _ : state) {
    std::unique_ptr<bench::TempDataDir> fresh;
    state.PauseTiming();
    if (!returning) fresh = std::make_unique<bench::TempDataDir>();
    state.ResumeTiming();
    double ms = RunMs(Args(returning ? saved->path() : fresh->path(), script.string()));
    if (ms < 0) {
      state.SkipWithError("the game did not run to the main screen and end with success");
      return;
    }
    samples.push_back(ms);
    state.PauseTiming();
    fresh.reset();
    state.ResumeTiming();
  }
  std::sort(samples.begin(), samples.end());
  state.counters["median_ms"] = samples[samples.size() / 2];
  state.counters["max_ms"] = samples.back();
  state.counters["budget_ms"] = kBudgetMs;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["within"] = samples[samples.size() / 2] < kBudgetMs ? 1 : 0;
}

BENCHMARK(BM_ColdStart)->ArgName("returning")->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
