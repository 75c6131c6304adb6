// The battle screens through the headless runner on the real assets: a level battle whose loot the
// pickups raise, its display, the result screen's list and the claims (plain, and times 3 and 6 by
// a video of the test network), back to the board, paid exactly.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "ScenarioRunner.h"

namespace {

constexpr const char* kResult = "MainCanvas/LayerUI_100/ui_resultview(Clone)/panel/";

std::string ReadScript(const std::string& file) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/scenarios/battle_screens/" + file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Claim {
  nlohmann::json before, after;
};

class BattleScreensScenario : public ::testing::Test {
 protected:
  // Runs `file` on a fresh save past the guide with the seed, then `more`; fails the test on a
  // failed step.
  scenario::Result Play(scenario::TempDir& dir, const std::string& file, int seed, const std::string& more) {
    scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
    std::string script = ReadScript(file);
    EXPECT_FALSE(script.empty()) << file;
    auto r = scenario::Run(dir, script + more, "--start-time 1800000000 --seed " + std::to_string(seed));
    EXPECT_EQ(r.exitCode, 0) << file << " seed " << seed << "\n" << r.output;
    return r;
  }
  // The first seed whose result offers the button `name` ("btn_reward3" or "btn_reward6").
  std::optional<int> SeedOffering(const std::string& file, const std::string& name) {
    for (int seed = 1; seed <= 40; ++seed) {
      scenario::TempDir dir;
      Play(dir, file, seed, scenario::DumpStep(dir, "probe"));
      if (scenario::Active(scenario::ReadJson(dir, "probe"), kResult + name)) return seed;
    }
    return std::nullopt;
  }
  // Taps `button` on the result and dumps the state just before and after.
  Claim PlayClaim(const std::string& file, int seed, const std::string& button) {
    scenario::TempDir dir;
    std::string more = scenario::DumpStep(dir, "before") + "tap " + kResult + button + "\n" +
                       scenario::DumpStep(dir, "after") +
                       "expect game.state.GameState == 0\n"
                       "expect game.screens.11.shown == false\n"
                       "expect game.screens.1.shown == true\n";
    Play(dir, file, seed, more);
    return {scenario::ReadJson(dir, "before"), scenario::ReadJson(dir, "after")};
  }
  // The gifts the board holds: waiting in its queue or dropped on a slot.
  static int Gifts(const nlohmann::json& dump) {
    const auto& board = dump["game"]["board"];
    int n = static_cast<int>(board["giftQueue"].size());
    for (const auto& slot : board["slots"]) n += slot["gift"].get<int>() != 0;
    return n;
  }
  static double Gold(const nlohmann::json& d) { return d["game"]["state"]["gold"].get<double>(); }
  static double Diamonds(const nlohmann::json& d) { return d["game"]["state"]["diamond"].get<double>(); }
};

// The loot shows on the display and on the result; the plain claim pays it once, in whole (the board
// stands still until the claim leaves for it).
TEST_F(BattleScreensScenario, APlainClaimPaysExactlyTheLootAndReturnsToTheBoard) {
  Claim c = PlayClaim("level_loot.script", 1, "btn_reward");
  ASSERT_FALSE(c.after.is_null());
  EXPECT_DOUBLE_EQ(Gold(c.after) - Gold(c.before), 300.0);
  EXPECT_DOUBLE_EQ(Diamonds(c.after) - Diamonds(c.before), 2.0);
  EXPECT_EQ(Gifts(c.after) - Gifts(c.before), 1);
  EXPECT_EQ(c.after["game"]["state"]["levelFailCount"], 0);
}

// A watched video pays three or six times every kind of loot; the gifts arrive as that many boxes.
TEST_F(BattleScreensScenario, AVideoClaimPaysThreeOrSixTimesTheLoot) {
  for (int times : {3, 6}) {
    std::string button = "btn_reward" + std::to_string(times);
    std::optional<int> seed = SeedOffering("level_loot.script", button);
    ASSERT_TRUE(seed) << "no seed offers " << button;
    Claim c = PlayClaim("level_loot.script", *seed, button);
    ASSERT_FALSE(c.after.is_null());
    EXPECT_DOUBLE_EQ(Gold(c.after) - Gold(c.before), 300.0 * times) << button;
    EXPECT_DOUBLE_EQ(Diamonds(c.after) - Diamonds(c.before), 2.0 * times) << button;
    EXPECT_EQ(Gifts(c.after) - Gifts(c.before), times) << button;
  }
}

// The gold level's times-6 video pays six times too.
TEST_F(BattleScreensScenario, TheGoldLevelsTimesSixVideoPaysSixTimes) {
  std::optional<int> seed = SeedOffering("gold_loot.script", "btn_reward6");
  ASSERT_TRUE(seed) << "no seed offers the times-6 video";
  Claim c = PlayClaim("gold_loot.script", *seed, "btn_reward6");
  ASSERT_FALSE(c.after.is_null());
  EXPECT_DOUBLE_EQ(Gold(c.after) - Gold(c.before), 2400.0);
}

TEST_F(BattleScreensScenario, TheDisplayFollowsWhatTheBattleAnnounces) {
  scenario::TempDir dir;
  Play(dir, "display_progress.script", 1, "");
}

}  // namespace
