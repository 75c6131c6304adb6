// The first virus level through the headless runner on the real assets: a new player with one plane 1
// holds a finger on the plane at its start and shoots the three rounds down; every last-generation
// kill pays its fan of coins, the last kill wins, and the result screen lists the gold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScenarioRunner.h"

namespace {

constexpr const char* kResult = "MainCanvas/LayerUI_100/ui_resultview(Clone)/panel/rewards/";

TEST(VirusBattle, TheFirstLevelIsWonWithItsCoins) {
  scenario::TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
  std::string script =
      "frames 180\n"
      "send GAME_START LevelType Virus\n"
      // The plane shoots while a finger is down; it stays where it started.
      "press 540 1500\n"
      "wait 1\n"
      "expect game.battle.levelType == Virus\n"
      "expect game.battle.levelId == 0\n"
      "expect game.state.NeedHitCount == 15\n" +
      scenario::DumpStep(dir, "playing") +
      "wait 40\n"
      "expect game.battle.result == win\n"
      "expect game.state.HitCount == 15\n"
      "expect game.state.goldGainCount == 105\n"
      "expect game.screens.11.shown == true\n"
      "expect object:" +
      std::string(kResult) +
      "gold.active == true\n"
      "expect object:" +
      kResult +
      "diamond.active == false\n"
      "expect object:" +
      kResult + "box.active == false\n";
  // Seed 10: the plane survives, and no coin-bullet pickup (kind 4) is dropped, so every coin pays
  // the plain value.
  auto r = scenario::Run(dir, script, "--start-time 1800000000 --seed 10");
  ASSERT_EQ(r.exitCode, 0) << r.output;

  nlohmann::json playing = scenario::ReadJson(dir, "playing");
  ASSERT_FALSE(playing.is_null());
  // dps 8 x 1 for plane 1, the red end of the colour scale at 8 x 2.7.
  EXPECT_NEAR(playing["game"]["state"]["BallRedValue"].get<double>(), 21.6, 1e-5);

  const auto& state = r.dump["game"]["state"];
  EXPECT_EQ(state["GetDropItemsInGame"].get<std::string>().find('4'), std::string::npos);
  // 15 kills x 7 coins below level 5, each the board's gold per second (2 for one plane 1) x 0.45,
  // added in single precision.
  const auto& loot = r.dump["game"]["battle"]["loot"];
  double earning = r.dump["game"]["board"]["earning"].get<double>();
  EXPECT_EQ(earning, 2);
  float coin = static_cast<float>(earning) * 1 * 0.45f;
  EXPECT_NEAR(loot["gold"].get<double>(), 105 * static_cast<double>(coin), 1e-4);
  EXPECT_NEAR(loot["gold"].get<double>(), 94.5, 1e-4);
  EXPECT_EQ(loot["diamonds"].get<double>(), 0);
  EXPECT_EQ(loot["items"].get<int>(), 0);
}

}  // namespace
