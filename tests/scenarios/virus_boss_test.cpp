// The first boss level of the virus mode through the headless runner on the real assets: a new
// player with plane 1 at its fifth virus level (unlockID 1, no failures). The two empty rounds pass
// at once, the warning runs for 1.5 s, the hand-strike boss flies in for 1 s, the 23 viruses of the
// third round come after it, and the boss moves for 3 s before its first strike.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScenarioRunner.h"

namespace {

// The frames from the spawner's clock `at` to `t` seconds (the start's frame is the spawner's first).
std::string FramesTo(double& at, double t) {
  int n = static_cast<int>(std::lround((t - at) * 60));
  at += n / 60.0;
  return "frames " + std::to_string(n) + "\n";
}

const nlohmann::json& Boss(const nlohmann::json& d) {
  return d["game"]["battle"]["boss"];
}

TEST(VirusBoss, TheFirstBossLevelBringsItsBossAfterTheWarning) {
  scenario::TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"VenomLevelID", 4}});
  double at = 2.0 / 60;  // the spawner's clock after the start's own frame and the press's
  std::string script =
      "frames 180\n"
      "send GAME_START LevelType Virus\n"
      "press 540 1500\n"
      "expect game.battle.levelId == 4\n"
      "expect game.state.NeedHitCount == 23\n";
  script += FramesTo(at, 0.58) + scenario::DumpStep(dir, "before_tip");
  script += FramesTo(at, 0.62) + scenario::DumpStep(dir, "tip");
  script += FramesTo(at, 2.08) + scenario::DumpStep(dir, "before_boss");
  script += FramesTo(at, 2.12) + scenario::DumpStep(dir, "boss");
  script += FramesTo(at, 2.48) + scenario::DumpStep(dir, "before_virus");
  script += FramesTo(at, 2.52) + scenario::DumpStep(dir, "first_virus");
  script += FramesTo(at, 3.08) + scenario::DumpStep(dir, "flying_in");
  script += FramesTo(at, 3.14) + scenario::DumpStep(dir, "resting");
  // Behaviour [1, 2, 7, 2] from 3.1 s: move 3 s, then the first strike warns at 6.1 s.
  script += FramesTo(at, 6.05) + scenario::DumpStep(dir, "before_strike");
  script += FramesTo(at, 6.2) + scenario::DumpStep(dir, "strike");
  auto r = scenario::Run(dir, script, "--start-time 1800000000 --seed 3");
  ASSERT_EQ(r.exitCode, 0) << r.output;

  auto before_tip = scenario::ReadJson(dir, "before_tip"), tip = scenario::ReadJson(dir, "tip");
  EXPECT_TRUE(Boss(before_tip).is_null());
  EXPECT_EQ(before_tip["game"]["battle"]["wave"], 1);
  EXPECT_EQ(tip["game"]["battle"]["wave"], 2) << "both empty rounds have passed by 0.6 s";

  auto before_boss = scenario::ReadJson(dir, "before_boss"), boss = scenario::ReadJson(dir, "boss");
  EXPECT_TRUE(Boss(before_boss).is_null()) << "the 1.5 s warning runs first";
  EXPECT_EQ(before_boss["game"]["state"]["NeedHitCount"], 23);
  ASSERT_FALSE(Boss(boss).is_null());
  EXPECT_EQ(Boss(boss)["kind"], 1);
  EXPECT_EQ(Boss(boss)["maxHp"], 212) << "BossHPMul 26.5 x Dps 8";
  EXPECT_EQ(Boss(boss)["hp"], 212);
  EXPECT_EQ(Boss(boss)["state"], "enter");
  // Above the screen, less the first frame of its fly-in.
  EXPECT_LE(Boss(boss)["y"].get<double>(), 9.6 + 3 + 1e-4);
  EXPECT_GT(Boss(boss)["y"].get<double>(), 9.6 + 3 - 0.25);
  EXPECT_EQ(boss["game"]["state"]["NeedHitCount"], 24) << "the boss counts as one more kill";
  EXPECT_EQ(boss["game"]["battle"]["wave"], 2);

  EXPECT_EQ(scenario::ReadJson(dir, "before_virus")["game"]["battle"]["spawned"], 0);
  EXPECT_EQ(scenario::ReadJson(dir, "first_virus")["game"]["battle"]["spawned"], 1);

  auto flying = scenario::ReadJson(dir, "flying_in"), resting = scenario::ReadJson(dir, "resting");
  EXPECT_EQ(Boss(flying)["state"], "enter");
  EXPECT_EQ(Boss(resting)["state"], "move");
  // At rest, or just rising into its bob (4 units a second) when its first move is of the second type.
  EXPECT_GE(Boss(resting)["y"].get<double>(), 9.6 / 1.7 - 1e-3);
  EXPECT_LE(Boss(resting)["y"].get<double>(), 9.6 / 1.7 + 4 * 0.06);
  EXPECT_EQ(Boss(scenario::ReadJson(dir, "before_strike"))["state"], "move");
  EXPECT_EQ(Boss(scenario::ReadJson(dir, "strike"))["state"], "attack");
}

}  // namespace
