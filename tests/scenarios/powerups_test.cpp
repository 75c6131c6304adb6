// The cube battle's power-ups through the headless runner on the real assets: the super rush with
// its sweep, also across a pause, and the shield that keeps the plane unhurt for exactly its time and
// ends on the same frame as its badge, at the shipped 6 s and at 12 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "ScenarioRunner.h"
#include "support/TempDir.h"

namespace {

std::string ReadScript(const std::string& file) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/scenarios/powerups/" + file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

scenario::Result Play(const std::string& script) {
  scenario::TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
  return scenario::Run(dir, script, "--start-time 1800000000");
}

class PowerUpScript : public ::testing::TestWithParam<const char*> {};

TEST_P(PowerUpScript, Plays) {
  std::string script = ReadScript(GetParam());
  ASSERT_FALSE(script.empty()) << GetParam();
  auto r = Play(script);
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Scripts, PowerUpScript, ::testing::Values("super_rush.script", "shield.script"),
                         [](const auto& p) {
                           std::string n = p.param;
                           n = n.substr(0, n.find('.'));
                           n.erase(std::remove(n.begin(), n.end(), '_'), n.end());
                           return n;
                         });

struct ShieldCase {
  const char* name;
  double seconds;  // the Time of the shield's Item row
};

class ShieldEnd : public ::testing::TestWithParam<ShieldCase> {};

// The shield collected by touch with the plane held up in the falling wall: the plane is unhurt for
// the row's whole time, and on the frame the shield goes (about that time after the collection) its
// badge goes too. The 12 s row runs on a copy of the shipped assets.
TEST_P(ShieldEnd, ThePlaneIsUnhurtForTheRowsTimeAndTheBadgeEndsOnTheSameFrame) {
  const ShieldCase& c = GetParam();
  scenario::TempDir assets;
  std::optional<ScopedEnv> env;
  if (c.seconds != 6) {
    nlohmann::json items = scenario::ShippedTable("Item");
    ASSERT_EQ(items[6]["ID"], 7);
    items[6]["Time"] = c.seconds;
    scenario::CopyAssetsWithTable(assets, "Item", items);
    env.emplace("VELMORA_ASSETS", assets.path().string());
  }
  scenario::TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
  const std::string badge = "MainCanvas/LayerUI_100/ui_battleview(Clone)/badges/item_shield";
  std::string script =
      "frames 180\n"
      "send GAME_START LevelType Level\n"
      "drop 7 0 -5.9\n"
      "until game.state.isShield == true\n" +
      scenario::DumpStep(dir, "taken.json") +
      // Up into the falling wall, where the cubes meet the plane: the left lane, clear of the
      // middle lane's double-attack cell.
      "press 540 400\nmove 330 1900\n"
      "wait " +
      std::to_string(c.seconds - 0.1) +
      "\n"
      "expect game.state.GameState == 1\n";
  const int frames = 12;  // 0.2 s around the end
  for (int k = 0; k < frames; ++k)
    script += "frames 1\n" + scenario::DumpStep(dir, "f" + std::to_string(k) + ".json");
  // Then, with the shipped row, the plane crashes into the wall; a 12 s shield outlasts most of
  // level 1's wall, which may end in the win first.
  if (c.seconds == 6) script += "until game.state.GameState == 5\n";
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  nlohmann::json taken = scenario::ReadJson(dir, "taken.json");
  ASSERT_TRUE(scenario::Active(taken, badge));
  int start = taken["frame"];
  int shieldEnd = -1, badgeEnd = -1;
  for (int k = 0; k < frames; ++k) {
    nlohmann::json d = scenario::ReadJson(dir, "f" + std::to_string(k) + ".json");
    bool shield = d["game"]["battle"]["player"]["shield"];
    EXPECT_EQ(shield, d["game"]["state"]["isShield"].get<bool>());
    if (shieldEnd < 0 && !shield) shieldEnd = d["frame"];
    if (badgeEnd < 0 && !scenario::Active(d, badge)) badgeEnd = d["frame"];
    if (shieldEnd < 0) {
      EXPECT_EQ(d["game"]["state"]["GameState"], 1) << "unhurt while shielded";
    }
  }
  ASSERT_GE(shieldEnd, 0) << "the shield outlasted its time";
  EXPECT_EQ(badgeEnd, shieldEnd);
  // Collected on the frame of the dump or the one before it; gone one row time later.
  double lasted = (shieldEnd - start) / 60.0;
  EXPECT_GE(lasted, c.seconds - 1.5 / 60) << c.name;
  EXPECT_LE(lasted, c.seconds + 1.5 / 60) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, ShieldEnd,
                         ::testing::Values(ShieldCase{"Shipped", 6}, ShieldCase{"Twelve", 12}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
