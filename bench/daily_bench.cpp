// The two daily features that run often: a destroyed virus reported to the daily tasks (many per
// second in a battle), and one check of the five notice dots (once a second). The "allocs" counter
// is the heap allocations per call after the warm-up; both should be 0.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "TempDataDir.h"
#include "core/base/ApplicationFacade.h"
#include "data/GameDataManager.h"
#include "data/GameGlobalData.h"
#include "economy/DailyTaskHandle.h"
#include "economy/NoticeManager.h"
#include "engine/Runtime.h"
#include "engine/mvc/Mediator.h"
#include "engine/settings/DataDir.h"

namespace {

using G = GameGlobalData;

// The main screen's part: it listens to both dot notifications.
class Dots : public engine::mvc::Mediator {
 public:
  Dots() : Mediator("BenchDots") {}
  std::vector<std::string> ListNotificationInterests() const override {
    return {"NOTICE_SHOW", "NOTICE_SHOW_CLOSE"};
  }
  void HandleNotification(const engine::mvc::Notification& n) override {
    if (const auto* t = n.As<NoticeManager::NoticeType>()) shown += static_cast<int>(*t);
  }
  long shown = 0;
};

template <class Body>
void WithGame(benchmark::State& state, Body body) {
  bench::TempDataDir dir;
  if (!dir.ok()) {
    state.SkipWithError("no temporary data directory");
    return;
  }
  engine::SetDataDir(dir.path());
  {
    engine::Runtime rt;
    rt.SetClock(std::make_unique<engine::ManualClock>(1.8e9, 0, true));
    rt.SetRandom(std::make_unique<engine::Random>(1));
    G::LoadTables();
    GameDataManager::Instance().InitData();
    body();
  }
}

void BM_DestroyedVirus(benchmark::State& state) {
  WithGame(state, [&] {
    auto& tasks = DailyTaskHandle::Instance();
    // A day whose middle kinds hold Destroy_1000, restarted before the task completes.
    for (int i = 0; i < 50 && tasks.GetIndex(DailyTaskType::Destroy_1000) < 0; ++i) {
      G::SetTaskRefresh(0);
      tasks.Init();
    }
    if (tasks.GetIndex(DailyTaskType::Destroy_1000) < 0) {
      state.SkipWithError("no day drew the virus task");
      return;
    }
    int slot = tasks.GetIndex(DailyTaskType::Destroy_1000);
    int target = tasks.GetList()[static_cast<std::size_t>(slot)].progressMax;
    // Back to no progress from the saved slots, outside the timing and the count.
    // (A new handler, so that the reload does not save the old progress first.)
    auto restart = [&] {
      DailyTaskHandle::Instance().SaveAllTaskPrefs();
      DailyTaskHandle::SetTaskPrefs(DailyTaskHandle::KEY_PROGRESS, slot, 0);
      DailyTaskHandle::ResetForTests();
      DailyTaskHandle::Instance().Init();
    };
    restart();
    long long counted = 0;
    long calls = 0;
    int sinceRestart = 0;
    for (auto _ : state) {
      if (sinceRestart == target - 1) {
        state.PauseTiming();
        restart();
        sinceRestart = 0;
        state.ResumeTiming();
      }
      long long before = bench::allocations.load();
      DailyTaskHandle::Instance().AddProgress(DailyTaskType::Destroy_1000, 1);
      counted += bench::allocations.load() - before;
      ++sinceRestart;
      ++calls;
    }
    state.counters["allocs"] = static_cast<double>(counted) / static_cast<double>(calls);
    state.counters["progress"] =
        DailyTaskHandle::Instance().GetList()[static_cast<std::size_t>(slot)].progress;
  });
}
BENCHMARK(BM_DestroyedVirus);

void BM_NoticeCheck(benchmark::State& state) {
  WithGame(state, [&] {
    auto dots = std::make_unique<Dots>();
    Dots* seen = dots.get();
    ApplicationFacade::Instance().RegisterMediator(std::move(dots));
    auto& notices = NoticeManager::Instance();
    for (int i = 0; i < 10; ++i) notices.CheckAndShow();
    bench::CountAllocations(state, [&] { notices.CheckAndShow(); });
    benchmark::DoNotOptimize(seen->shown);
    ApplicationFacade::Instance().RemoveMediator("BenchDots");
  });
}
BENCHMARK(BM_NoticeCheck);

}  // namespace

BENCHMARK_MAIN();
