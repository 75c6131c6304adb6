// The weapon screen on a fresh game past the guide with every weapon open: its first opening (the
// template and the five tiles built), each later opening and close, and a refresh after the first
// opening, which must not allocate (the run fails if it does).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "TempDataDir.h"
#include "app/GameHost.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/mvc/Notification.h"
#include "screens/battle/VenomWeaponView.h"
#include "screens/idle/NewPlayerGuideView.h"

namespace {

// Runs one whole game on its own temporary data directory for as long as a benchmark's local
// variable lives. Quit stands in the destructor body, so the game shuts down before any member,
// the directory among them, is destroyed.
class WeaponGame {
 public:
  WeaponGame() {
    ok_ = dir_.ok();
    // Without a directory the game is never started, and ok_ stays false so the destructor skips
    // Quit.
    if (!ok_) return;
    setenv("VELMORA_DATA_DIR", dir_.path().c_str(), 1);
    host.Start();
    host.Frames(300);
    GameGlobalData::NewPlayerGuideIndex = -1;
    // The guide may already be on screen after the frames above, and changing its index alone does
    // not call for hiding it.
    UIViewManager::Instance().HideView<NewPlayerGuideView>();
    GameGlobalData::venomLevelID = 20;
    GameGlobalData::WeaponID = 0;
  }
  ~WeaponGame() {
    if (ok_) host.Quit();
  }
  bool ok() const { return ok_; }
  VenomWeaponViewMediator* mediator() {
    // A dynamic_cast of null gives null, so a view that is not registered also ends as a null
    // mediator.
    auto* v = dynamic_cast<VenomWeaponView*>(
        UIViewManager::Instance().GetView(UIViewManager::KeyOf<VenomWeaponView>()));
    return v ? v->mediator() : nullptr;
  }
  app::GameHost host{{.startTime = 1.8e9, .utcOffset = 0}};

 private:
  bench::TempDataDir dir_;
  bool ok_ = false;
};

void BM_WeaponScreenFirstOpening(benchmark::State& state) {
  WeaponGame game;
  if (!game.ok()) {
    state.SkipWithError("no temporary data directory");
    return;
  }
  auto& ui = UIViewManager::Instance();
  const std::string key = UIViewManager::KeyOf<VenomWeaponView>();
  for (auto _ : state) {
    state.PauseTiming();
    // Swapping in a new view off the clock makes each of the five iterations pay for a first
    // opening; otherwise only the first would.
    ui.RemoveView(key);
    ui.RegisterView(std::make_shared<VenomWeaponView>());
    state.ResumeTiming();
    ui.ShowView<VenomWeaponView>("WEAPON_VIEW_INIT");
  }
}

void BM_WeaponScreenLaterOpening(benchmark::State& state) {
  WeaponGame game;
  auto& ui = UIViewManager::Instance();
  ui.ShowView<VenomWeaponView>("WEAPON_VIEW_INIT");
  VenomWeaponViewMediator* m = game.ok() ? game.mediator() : nullptr;
  if (!m) {
    state.SkipWithError("the weapon screen did not open");
    return;
  }
  // Starts the loop from a closed screen, with the first opening's building left out of the
  // timing.
  m->Close();
  for (auto _ : state) {
    ui.ShowView<VenomWeaponView>("WEAPON_VIEW_INIT");
    m->Close();
  }
}

void BM_WeaponScreenRefresh(benchmark::State& state) {
  WeaponGame game;
  UIViewManager::Instance().ShowView<VenomWeaponView>("WEAPON_VIEW_INIT");
  VenomWeaponViewMediator* m = game.ok() ? game.mediator() : nullptr;
  if (!m) {
    state.SkipWithError("the weapon screen did not open");
    return;
  }
  const engine::mvc::Notification refresh("WEAPON_VIEW_REFRESH");
  // One refresh goes uncounted, so work done only the first time is not charged to the later ones.
  m->HandleNotification(refresh);
  bench::CountAllocations(
      state, [&] { m->HandleNotification(refresh); }, "allocs/refresh");
  if (state.counters["allocs/refresh"] > 0)
    state.SkipWithError("a refresh after the first opening allocated");
}

// The count is fixed at five because each iteration builds the screen anew; the other two let the
// library choose theirs.
BENCHMARK(BM_WeaponScreenFirstOpening)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WeaponScreenLaterOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeaponScreenRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
