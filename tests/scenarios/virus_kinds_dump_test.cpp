// A late virus level through the headless runner: its groups mix special kinds, and the dump lists
// each virus in play under the kind it plays as.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScenarioRunner.h"

namespace {

TEST(VirusKindsDump, EnemiesCarryTheirKinds) {
  scenario::TempDir dir;
  // Level 56, where every special kind but the copier may come.
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"VenomLevelID", 55}});
  std::string script =
      "frames 180\n"
      "send GAME_START LevelType Virus\n"
      "wait 6\n";
  auto r = scenario::Run(dir, script, "--start-time 1800000000 --seed 4");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto& enemies = r.dump["game"]["battle"]["enemies"];
  ASSERT_TRUE(enemies.is_array());
  ASSERT_FALSE(enemies.empty()) << r.dump["game"]["battle"].dump();
  std::set<int> kinds;
  for (const auto& e : enemies) {
    int kind = e["kind"].get<int>();
    EXPECT_GE(kind, 0);
    EXPECT_LE(kind, 11);
    kinds.insert(kind);
  }
  EXPECT_TRUE(kinds.size() > 1 || *kinds.begin() != 0) << "a special kind is in play: " << enemies.dump();
}

}  // namespace
