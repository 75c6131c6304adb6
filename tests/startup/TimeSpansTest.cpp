// Spans the life cycle measures (the absence on resume, the time on the board before a battle) are
// universal seconds: a daylight-saving change while they run moves none of them. The game runs as
// the executable starts it, in a zone with daylight saving given through TZ.
#include <gtest/gtest.h>

#include <string>

#include "app/GameHost.h"
#include "core/base/ApplicationFacade.h"
#include "data/GameEnums.h"
#include "data/GameGlobalData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/settings/DataDir.h"
#include "startup/GameManager.h"
#include "support/TempDir.h"

namespace {

using G = GameGlobalData;

// Central European time: +1, and +2 from the last Sunday of March to the last of October.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr double kSpring2027 = 1806195600;  // 2027-03-28 01:00 UTC: 02:00 becomes 03:00
constexpr double kAutumn2027 = 1824944400;  // 2027-10-31 01:00 UTC: 03:00 becomes 02:00

struct SpanCase {
  const char* name;
  double change;  // the zone's change, universal time
  int offsetBefore, offsetAfter;
  double away;    // seconds in the background, across the change
  bool inBattle;  // away from a battle (else from the board)
  bool paused;    // the battle comes back paused
};

class TimeSpans : public ::testing::TestWithParam<SpanCase> {
 protected:
  TimeSpans() { engine::SetDataDir(dir.path()); }
  ~TimeSpans() override {
    if (host && host->running()) host->Quit();
    engine::SetDataDir({});
  }

  // Starts the game `lead` seconds before the change and runs it up to the main scene.
  GameManager& StartBefore(double change, double lead) {
    app::HostConfig cfg;
    cfg.startTime = change - lead;
    host = std::make_unique<app::GameHost>(cfg);
    host->Start();
    for (int i = 0; i < 1200; ++i) {
      host->Frames(1);
      if (Manager()) break;
    }
    host->Frames(10);
    return *Manager();
  }
  GameManager* Manager() {
    engine::Object* o = host->runtime().scene().Find("GameManager");
    return o ? o->GetComponent<GameManager>() : nullptr;
  }

  ScopedEnv zone{"TZ", kBerlin};
  TempDir dir;
  std::unique_ptr<app::GameHost> host;
};

TEST_P(TimeSpans, AnAbsenceAcrossADaylightSavingChangeIsItsRealLength) {
  const SpanCase& c = GetParam();
  // Close enough to the change that the first level (some 20 s of falling walls) is still running.
  GameManager* gm = &StartBefore(c.change, c.away / 2 + 12);
  ASSERT_NE(gm, nullptr);
  auto& clock = host->clock();
  ASSERT_LT(clock.Now(), c.change);
  ASSERT_EQ(clock.UtcOffsetSeconds(), c.offsetBefore) << "the zone of TZ";
  if (c.inBattle) {
    ApplicationFacade::Instance().SendNotification("GAME_START", LevelType::Level);
    ASSERT_EQ(G::GameState, GameState::Gaming);
  }
  // Right up to the change, then away across it.
  host->Frames(static_cast<long long>((c.change - clock.Now() - c.away / 2) * 60));
  host->Background(c.away);
  ASSERT_EQ(clock.UtcOffsetSeconds(), c.offsetAfter) << "the change happened while away";
  EXPECT_NEAR(gm->lastAbsence(), c.away, 1e-3);
  if (c.inBattle)
    EXPECT_EQ(G::GameState, c.paused ? GameState::Pause : GameState::Gaming);
  else
    EXPECT_NEAR(G::_tempTimeMainStart, clock.Now() - host->kFrame, 1e-3) << "the board's time starts anew";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TimeSpans,
    ::testing::Values(SpanCase{"SpringForwardShortAbsenceInBattle", kSpring2027, 3600, 7200, 2.0, true,
                               false},
                      SpanCase{"SpringForwardPausingAbsence", kSpring2027, 3600, 7200, 2.1, true, true},
                      SpanCase{"AutumnBackPausingAbsence", kAutumn2027, 7200, 3600, 2.1, true, true},
                      SpanCase{"AutumnBackOnTheBoard", kAutumn2027, 7200, 3600, 600, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TimeSpans, TheTimeOnTheBoardBeforeABattleIgnoresAChangeOfTheClocks) {
  for (double change : {kSpring2027, kAutumn2027}) {
    SCOPED_TRACE(change);
    StartBefore(change, 30);
    // The board's time began at start-up, a few seconds ago.
    const double sinceStart = host->clock().Now() - G::_tempTimeMainStart;
    EXPECT_GT(sinceStart, 0);
    EXPECT_LT(sinceStart, 30);
    host->Frames(60 * 60);  // a minute on the board, across the change
    ASSERT_GT(host->clock().Now(), change);
    ApplicationFacade::Instance().SendNotification("GAME_START", LevelType::Level);
    EXPECT_NEAR(G::_tempTimeMain, sinceStart + 60, 0.1);
    host->Quit();
  }
}

}  // namespace
