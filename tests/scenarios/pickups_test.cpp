// The cube battle's pickups through the headless runner on the real assets: one shown in a running
// level falls (also while the battle is paused), one by the plane is collected and pays exactly its
// gold into the battle's loot, and leaving the battle recycles the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "ScenarioRunner.h"

namespace {

std::string ReadScript(const std::string& file) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/scenarios/battle/" + file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

scenario::Result Play(scenario::TempDir& dir, const std::string& file) {
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
  std::string script = ReadScript(file);
  EXPECT_FALSE(script.empty()) << file;
  return scenario::Run(dir, script, "--start-time 1800000000");
}

TEST(PickupScenario, ACollectedCoinPaysItsGoldIntoTheLoot) {
  scenario::TempDir dir;
  auto r = Play(dir, "pickups.script");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto& state = r.dump.at("game").at("state");
  // A wall cube's coin: the board's gold per second x 1.2^(unlockID - 1) x 0.5, times the scene's
  // battle-gold factor when the currency command adds it.
  double earning = r.dump.at("game").at("board").at("earning").get<double>();
  int unlockID = state.at("unlockID").get<int>();
  double factor = state.at("sceneBuffBattleGold").get<double>();
  double coin = earning * std::pow(1.2f, static_cast<float>(unlockID - 1)) * 0.5;
  ASSERT_GT(earning, 0);
  EXPECT_NEAR(state.at("tempGold").get<double>(), coin * factor, 1e-6 * coin);
  EXPECT_EQ(state.at("goldGainCount").get<int>(), 1);
}

TEST(PickupScenario, LeavingTheBattleRecyclesThePickups) {
  scenario::TempDir dir;
  auto r = Play(dir, "pickups_cancel.script");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(r.dump.at("game").at("battle").at("pickups").empty());
  const auto& state = r.dump.at("game").at("state");
  EXPECT_EQ(state.at("tempGold").get<double>(), 0);
  EXPECT_TRUE(state.at("tempPlaneGift").empty()) << "a gift of this battle is not paid by the next";
}

}  // namespace
