// The heaviest frame of the virus boss stage, driven as the headless runner drives the game: the
// whole game in-process on a new store, started from the main screen's virus button by a runner
// script, on the last boss row of the virus level table (the one that lets the most viruses on screen
// at once). The plane fires the super gun at the firing model's cap of 220 bullets per 0.8 s (the
// fire-rate pickup's effect at its cap), the wingman beside it fires the same, both side weapons fire
// on their timers at their top range level (their power at its first); the finger sweeps the plane from side
// to side under the viruses. The shield pickup's effect keeps the plane alive for the whole run, so the stage
// never ends in a failure. Every timed iteration is one whole frame (median and 99th percentile against a 500
// us budget); a frame that allocates fails the benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "AllocCounter.h"
#include "FrameBudget.h"
#include "TempDataDir.h"
#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "app/Script.h"
#include "battle/common/BulletManager.h"
#include "battle/common/Player.h"
#include "battle/common/PlayerManager.h"
#include "battle/common/Weapon.h"
#include "battle/common/Wingman.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/VenomBoss.h"
#include "data/GameGlobalData.h"
#include "engine/input/PointerInput.h"
#include "engine/store/PreferenceStore.h"

namespace {

using G = GameGlobalData;

// The stage is planned for the best plane (50); its guns then fire with the damage of plane 40 at
// the cap, so the viruses split into many without dying at once and the screen holds the most of
// them from about 5 s to 12 s after the start: the warm-up reaches that, the timing stays inside it.
constexpr int kDamagePlane = 40;
constexpr int kWeapon = 0;  // the green ball: three viruses a ball, the most contacts of the side weapons
constexpr int kTimedFrames = 400;
constexpr int kWarmFrames = 300;

// The stage's state the benchmark needs while it times: the boss, the viruses, the shots.
struct Stage {
  VenomBoss* boss = nullptr;
  int viruses = 0;
};

Stage Look() {
  Stage s;
  BallLevelHelp* help = BallLevelHelp::Current();
  if (!help || !help->curLevel()) return s;
  help->curLevel()->ForEachPooled([&](BarrierBase& b) {
    if (!b.object().activeSelf()) return;
    if (auto* boss = dynamic_cast<VenomBoss*>(&b))
      s.boss = boss;
    else
      ++s.viruses;
  });
  return s;
}

int SideShots(Player& plane) {
  int n = 0;
  for (int slot = 0; slot < 2; ++slot)
    if (Weapon* w = plane.weapon(slot)) n += w->shots;
  return n;
}

void BM_VirusBossStageFrame(benchmark::State& state) {
  bench::TempDataDir dir;
  if (!dir.ok()) {
    state.SkipWithError("no temporary data directory");
    return;
  }
  setenv("VELMORA_DATA_DIR", dir.path().c_str(), 1);
  {
    // A player past the guide, with the best plane, at the last boss row, the green ball chosen and
    // at its top levels (one below each level count).
    engine::PreferenceStore store(std::filesystem::path(dir.path()) / engine::PreferenceStore::kFileName);
    const int lastRow = static_cast<int>(G::venomModuleLevelConifg().size()) - 1;
    store.SetInt("PlayerNewGuideIndex", -1);
    // Vibration off, as a player may set it: a virus's death asks the phone for a vibration, which
    // is the platform's work (its desktop stand-in keeps a record of every one).
    store.SetInt("GameShake", 0);
    store.SetInt("GameUnLockID", 50);
    store.SetInt("GameCurPlaneID", 50);
    store.SetInt("VenomLevelID", lastRow);
    store.SetInt("CurWeaponID", kWeapon);
    const auto& levels = G::WeaponConfig()[kWeapon].LevelMax;
    store.SetInt("WeaponRangeLevel" + std::to_string(kWeapon), levels[0] - 1);
    store.SetInt("WeaponPowerLevel" + std::to_string(kWeapon), 0);
  }
  G::ResetForTests();  // the tables were read above only for the seed; the game loads its own

  app::HostConfig config;
  config.startTime = 1.8e9;
  config.seed = 3;
  app::GameHost host{config};
  host.Start();
  std::optional<app::ScriptError> error;
  auto steps = app::ParseScript(
      "frames 180\n"
      "tap MainCanvas/LayerUI_50/ui_mainview(Clone)/btn_virus_mode\n"
      "press 540 1500\n"
      "frames 2\n"
      "expect game.battle.levelType == Virus\n",
      error);
  app::HeadlessRunner runner(host);
  if (error || runner.Run(steps) != app::kOk) {
    state.SkipWithError(error ? error->message.c_str() : "the virus battle did not start");
    host.Quit();
    return;
  }
  auto& planes = PlayerManager::Instance();
  Player* plane = planes.GetLeaderObj();
  if (!plane) {
    state.SkipWithError("no plane");
    host.Quit();
    return;
  }
  // The wingman try-out, the fire-rate pickup at the firing model's cap and the shield pickup for
  // longer than the run, applied as those pickups and offers apply them.
  G::UsePartner = 1;
  G::unlockID = kDamagePlane;
  planes.WingmanSpawn();
  G::Addfirespeed = G::BulletCountMax;
  G::Bullettimes = 2;
  planes.ChangeLeaderShooter(ShooterType::Super, true, true);
  planes.SetItemShield(true, 1e6f);

  // The finger sweeps the plane across the lower screen, 3 units either side, every 4 s.
  auto& pointer = host.runtime().Get<engine::PointerInput>();
  long long frame = 0;
  glm::vec2 finger{540, 1500};
  auto step = [&] {
    float x = 540 + 300 * std::sin(static_cast<float>(frame++) * 6.2831853f / 240.0f);
    finger = {x, 1500};
    pointer.Move(finger);
    host.Frames(1);
  };
  for (int i = 0; i < kWarmFrames; ++i) step();
  Stage start = Look();
  if (!start.boss) {
    state.SkipWithError("the boss has not come by the end of the warm-up");
    host.Quit();
    return;
  }
  state.counters["boss_hp_start"] = start.boss->hitCount();
  int shotsBefore = SideShots(*plane);
  int wingBefore = planes.wingman() ? planes.wingman()->volleys : 0;
  int fewest = 1 << 30, most = 0, attacking = 0;
  bool lost = false, lostPlane = false;
  long long lostAt = 0;
  bench::FrameBudget budget(state, 500);
  budget.Run(state, [&] {
    step();
    // Read without allocating: the boss and the viruses on the field.
    Stage now = Look();
    if (!lost && (!now.boss || G::isDie)) {
      lost = true;
      lostAt = frame;
      lostPlane = G::isDie;
    }
    if (now.boss && now.boss->StateName()[0] == 'a') ++attacking;
    fewest = std::min(fewest, now.viruses);
    most = std::max(most, now.viruses);
  });
  int sideShots = SideShots(*plane) - shotsBefore;
  int wingVolleys = (planes.wingman() ? planes.wingman()->volleys : 0) - wingBefore;
  state.counters["viruses_min"] = fewest;
  state.counters["viruses_max"] = most;
  state.counters["attack_frames"] = attacking;
  state.counters["side_shots"] = sideShots;
  state.counters["wingman_volleys"] = wingVolleys;
  state.counters["bullets"] = BulletManager::Instance().LiveCount();
  if (lost)
    state.SkipWithError((std::string(lostPlane ? "the plane" : "the boss") +
                         " was lost while timing, frame " + std::to_string(lostAt))
                            .c_str());
  else if (attacking == 0)
    state.SkipWithError("the boss never attacked while timing");
  else if (sideShots <= 0 || wingVolleys <= 0)
    state.SkipWithError("the side weapons or the wingman did not fire while timing");
  else if (fewest <= 0)
    state.SkipWithError("a timed frame had no virus on screen");
  else
    budget.Report(state);
  // A failed benchmark shows no counters; the figures still matter to whoever fixes it.
  if (state.error_occurred())
    std::fprintf(stderr, "BM_VirusBossStageFrame: median %.1f us, p99 %.1f us, %.3f allocations a frame\n",
                 budget.Percentile(0.50), budget.Percentile(0.99),
                 static_cast<double>(state.counters["allocs_per_frame"]));
  host.Quit();
}

}  // namespace

BENCHMARK(BM_VirusBossStageFrame)->Unit(benchmark::kMicrosecond)->Iterations(kTimedFrames);

BENCHMARK_MAIN();
