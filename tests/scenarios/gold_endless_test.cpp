// The gold level and the endless run through the headless runner on the real assets: the gold
// clock from 60 to the win, its coins and its pause; the endless distance, speed and result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "ScenarioRunner.h"

namespace {

using nlohmann::json;

void GuideDone(const scenario::TempDir& dir) {
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
}

// A fresh save: 60 s on the clock, 59 after the first second, and a pause that stops it exactly.
TEST(GoldLevel, ClockStartsAtSixtyAndAPauseStopsItExactly) {
  scenario::TempDir dir;
  GuideDone(dir);
  auto r = scenario::Run(dir, R"(frames 180
send GAME_START LevelType Gold
expect game.battle.levelType == Gold
expect game.battle.cubeHelp == GoldLevelHelp
expect game.battle.itemHelp == GoldGameItemHelp
expect game.battle.timeLeft == 60
expect game.battle.stage == 0
expect game.state.cubeMoveSpeed == 5
wait 0.9
expect game.battle.timeLeft == 60
wait 0.2
expect game.battle.timeLeft == 59
wait 0.4
send GAME_PAUSE
expect game.battle.paused == true
wait 5
expect game.battle.timeLeft == 59
send GAME_CONTINUE
expect game.battle.paused == false
wait 0.4
expect game.battle.timeLeft == 59
wait 0.2
expect game.battle.timeLeft == 58
)",
                         "--start-time 1800000000 --seed 3");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// The whole run to the win at 0, one second a second, with every coin of a broken gold cube worth
// GetGamingGoldValue(1) x 0.25 = the board's gold a second x 1.2^(unlockID - 1) x 0.25. Plane 5: a
// fresh plane 1 does not outlive the gold walls (it falls about 19 s in), so the win needs a
// stronger plane; a shield every 5 s carries it past the walls' fixed blocks, which it cannot
// shoot, and a time pickup caught on the way makes the run longer than a minute.
TEST(GoldLevel, RunsToTheWinAndEveryCoinIsAQuarter) {
  scenario::TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"GameUnLockID", 5}});
  // Dumps half a second past each whole second, so a frame's rounding never decides the count.
  std::string script =
      "frames 180\nsend GAME_START LevelType Gold\nexpect game.battle.timeLeft == 60\nwait 0.5\n";
  const int dumps = 59;
  for (int k = 0; k < dumps; ++k) {
    if (k % 5 == 0) script += "drop 7 0 -5.9\n";
    script += "wait 1\n" + scenario::DumpStep(dir, "g" + std::to_string(k) + ".json");
  }
  for (int k = 0; k < 8; ++k) script += "drop 7 0 -5.9\nwait 5\n";
  script += R"(expect game.battle.timeLeft == 0
expect game.battle.result == win
expect game.state.isGoldLevelWin == true
)";
  auto r = scenario::Run(dir, script, "--start-time 1800000000 --seed 3");
  ASSERT_EQ(r.exitCode, 0) << r.output;

  int coins = 0;
  int lastLeft = 60;
  for (int k = 0; k < dumps; ++k) {
    json d = scenario::ReadJson(dir, "g" + std::to_string(k) + ".json");
    const json& b = d["game"]["battle"];
    int left = b["timeLeft"].get<int>();
    // One second a second, and 15 more for a time pickup caught within that second.
    EXPECT_TRUE(left == lastLeft - 1 || left == lastLeft - 1 + 15)
        << "dump " << k << ": " << lastLeft << " -> " << left;
    lastLeft = left;
    double coin = d["game"]["board"]["earning"].get<double>() * std::pow(1.2f, 4.0f) * 0.25;
    for (const auto& p : b["pickups"]) {
      if (p["kind"] != 1) continue;
      ++coins;
      EXPECT_NEAR(p["value"].get<double>(), coin, 1e-9 * std::max(1.0, coin)) << "dump " << k;
    }
    for (const auto& e : b["enemies"])
      if (e["kind"].get<std::string>().rfind("cube_common_", 0) == 0) {
        EXPECT_EQ(e["kind"], "cube_common_6");
      }
  }
  EXPECT_GT(coins, 0) << "broken gold cubes throw coins";
  EXPECT_GT(r.dump["game"]["battle"]["loot"]["gold"].get<double>(), 0);
}

// A fresh run: a distance step every 2.14 / 3 s at the start (0.713 s: the 42nd or 43rd frame), 1.1 each
// (plane 1), the speed 0.05 up each step and never above 7.5; the plane then flies into the wall, gives up,
// and the result shows the distance, the best and the new-record marker.
TEST(EndlessRun, DistanceStepsAndTheResultShowsTheNewBest) {
  scenario::TempDir dir;
  GuideDone(dir);
  std::string script = R"(frames 180
send GAME_START LevelType Endless
expect game.battle.levelType == Endless
expect game.battle.cubeHelp == EndLessLevelHelp
expect game.battle.itemHelp == EndlessItemHelp
expect game.battle.progress == 0
expect game.battle.stage == 0
expect game.state.cubeMoveSpeed == 3
frames 41
expect game.battle.progress == 0
frames 2
expect game.battle.progress > 1.0999
expect game.battle.progress < 1.1001
expect game.state.cubeMoveSpeed > 3.0499
expect game.state.cubeMoveSpeed < 3.0501
)";
  const int dumps = 20;
  for (int k = 0; k < dumps; ++k)
    script += "wait 0.5\n" + scenario::DumpStep(dir, "e" + std::to_string(k) + ".json");
  script += R"(press 540 400
move 646 1900
release 646 1900
wait 4
expect game.state.GameState == 5
wait 3.1
tap MainCanvas/LayerUI_100/ui_continueview(Clone)/panel/btn_exit
wait 2
expect game.battle.result == fail
expect game.screens.11.shown == true
expect object:MainCanvas/LayerUI_100/ui_resultview(Clone)/panel/distance.active == true
expect object:MainCanvas/LayerUI_100/ui_resultview(Clone)/panel/distance/eff_new.active == true
)";
  auto r = scenario::Run(dir, script, "--start-time 1800000000 --seed 5");
  ASSERT_EQ(r.exitCode, 0) << r.output;

  double lastDistance = 1.1;
  for (int k = 0; k < dumps; ++k) {
    json d = scenario::ReadJson(dir, "e" + std::to_string(k) + ".json");
    double distance = d["game"]["battle"]["progress"].get<double>();
    double steps = distance / 1.1;
    EXPECT_NEAR(steps, std::round(steps), 1e-3) << "whole steps of 1.1, dump " << k;
    EXPECT_GE(distance, lastDistance) << "the distance never falls back, dump " << k;
    lastDistance = distance;
    double speed = d["game"]["state"]["cubeMoveSpeed"].get<double>();
    EXPECT_LE(speed, 7.5);
    EXPECT_NEAR(speed, 3.0 + 0.05 * std::round(steps), 1e-3) << "dump " << k;
  }
  EXPECT_GT(lastDistance, 1.1 * 10) << "ten seconds at 3 units a second and more make more than ten steps";
  const json& end = r.dump;
  double distance = end["game"]["state"]["curlevelProgress"].get<double>();
  EXPECT_GT(distance, lastDistance - 1e-6);
  std::string title = scenario::Text(end, "MainCanvas/LayerUI_100/ui_resultview(Clone)/panel/txt_title");
  EXPECT_EQ(title, std::to_string(std::lround(distance)) + "KM");
  EXPECT_NEAR(end["game"]["state"]["endlessBestDistance"].get<double>(), distance, 1e-4)
      << "the best is raised";
  bool marker = false;
  for (const auto& o : end["objects"])
    marker |= o["path"].get<std::string>().find("eff_gaming_endless_bestdistance_") != std::string::npos;
  EXPECT_TRUE(marker) << "the new-record marker was shown";
}

}  // namespace
