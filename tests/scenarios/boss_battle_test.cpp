// Level 5's boss through the headless runner on the real assets: the warning 3 s and the boss 5 s
// after the last module, its HP, an entry move held by a pause (its skills start that much later),
// its first sweep and the two rows of cubes it makes, and its death: every cube gone, diamonds and
// plane gifts falling, the end cube winning.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScenarioRunner.h"

namespace {

using nlohmann::json;

constexpr const char* kBossTip = "MainCanvas/LayerUI_100/ui_battleview(Clone)/boss_tips";

// Level 5 on plane 1, no failures: levelDynamicRate = Speed 8 x Atk 1 x min(1, 1.1^(5 - 1.5)) = 8.
constexpr double kRate = 8.0;
// Boss row 1: BossHpRate 20; level 5's BossAndCubeHpRate 1.05; no easing at 0 failures.
constexpr double kBossHp = kRate * 20 * 1.05;
// Skill 2: CubeHpRate 0.8, no easing: 6.72; cube row 1 draws [0.6, 1.2] of it, the rest get half.
constexpr double kCubeRate = kRate * 0.8 * 1.05;

int Count(const json& dump, const char* notification) {
  int n = 0;
  for (const auto& s : dump["game"]["notifications"]) n += s == notification;
  return n;
}

// The cubes the boss made: numbered cubes outside any module.
json Made(const json& battle) {
  json out = json::array();
  for (const auto& e : battle["enemies"])
    if (e["module"] == 0 && e["kind"] == "cube_common_1") out.push_back(e);
  return out;
}

TEST(BossBattle, LevelFivesBossComesFightsAndFallsToTheEndCube) {
  scenario::TempDir dir;
  scenario::Seed(
      dir, {{"PlayerNewGuideIndex", -1}, {"GameLevelID", 4}, {"GameUnLockID", 1}, {"LevelFialCount", 0}});
  std::string s = "frames 180\nsend GAME_START LevelType Level\n";
  s += "expect game.battle.cubeHelp == BossLevelHelp\nexpect game.battle.levelId == 4\n";
  s += "expect game.state.levelDynamicRate > 7.9999\nexpect game.state.levelDynamicRate < 8.0001\n";
  s += "expect game.battle.boss == null\n";
  // The modules are used up when the sub-level index reaches 3.
  // (The runner's until is limited in real time: the modules' 12 s are mostly waited for.)
  s += "wait 11\nuntil game.battle.stage == 3\n" + scenario::DumpStep(dir, "end.json");
  s += "wait 2.95\n" + scenario::DumpStep(dir, "tip0.json");
  s += "wait 0.1\n" + scenario::DumpStep(dir, "tip1.json");
  s += "expect object:" + std::string(kBossTip) + ".active == true\n";
  s += "wait 1.9\nexpect game.battle.boss == null\n";
  s += "wait 0.1\n" + scenario::DumpStep(dir, "boss.json");
  s += "expect object:" + std::string(kBossTip) + ".active == false\n";
  // A pause of 5 s during the 1 s entry move.
  s += "wait 0.3\nsend GAME_PAUSE\n" + scenario::DumpStep(dir, "paused0.json");
  s += "wait 5\n" + scenario::DumpStep(dir, "paused1.json") + "send GAME_CONTINUE\n";
  // The entry ends about 0.7 s after the pause; the sweep lasts 4 s; the cubes stand 1.5 s.
  s += "wait 0.75\n" + scenario::DumpStep(dir, "rest.json");
  s += "wait 0.8\n" + scenario::DumpStep(dir, "sweep.json");
  s += "wait 2.95\n" + scenario::DumpStep(dir, "before_cubes.json");
  s += "wait 0.45\n" + scenario::DumpStep(dir, "cubes.json");
  // The fight: the plane below the middle shoots the boss down.
  s += "until game.battle.boss == null\nwait 0.5\n" + scenario::DumpStep(dir, "death.json");
  s += "wait 60\n" + scenario::DumpStep(dir, "after.json");
  auto r = scenario::Run(dir, s, "--start-time 1800000000 --seed 3");
  ASSERT_EQ(r.exitCode, 0) << r.output;

  const json end = scenario::ReadJson(dir, "end.json");
  const json tip0 = scenario::ReadJson(dir, "tip0.json"), tip1 = scenario::ReadJson(dir, "tip1.json");
  EXPECT_EQ(Count(end, "BATTLE_VIEW_SHOWBOSSTIP"), 0);
  EXPECT_EQ(Count(tip0, "BATTLE_VIEW_SHOWBOSSTIP"), 0) << "no warning before 3 s";
  EXPECT_EQ(Count(tip1, "BATTLE_VIEW_SHOWBOSSTIP"), 1) << "the warning at 3 s";

  const json boss = scenario::ReadJson(dir, "boss.json");
  const json& b = boss["game"]["battle"]["boss"];
  ASSERT_TRUE(b.is_object()) << boss["game"]["battle"].dump();
  EXPECT_EQ(Count(boss, "BATTLE_VIEW_SHOWBOSSTIP"), 2) << "the warning goes as the boss comes at 5 s";
  EXPECT_EQ(b["kind"], "cube_boss_1");
  EXPECT_NEAR(b["maxHp"].get<double>(), kBossHp, 1e-3);
  // The plane's fire reaches its lower edge as it glides in.
  EXPECT_LE(b["hp"].get<double>(), kBossHp);
  EXPECT_GT(b["hp"].get<double>(), kBossHp - 10);
  EXPECT_EQ(b["state"], "entering");
  EXPECT_TRUE(boss["game"]["state"]["isBossAttack"].get<bool>());

  // Paused: the boss stands where it was and does not act.
  const json p0 = scenario::ReadJson(dir, "paused0.json")["game"]["battle"];
  const json p1 = scenario::ReadJson(dir, "paused1.json")["game"]["battle"];
  EXPECT_TRUE(p1["paused"].get<bool>());
  EXPECT_TRUE(p1["fsmPaused"].get<bool>());
  EXPECT_EQ(p0["boss"], p1["boss"]);
  EXPECT_EQ(p1["boss"]["state"], "entering");
  EXPECT_GT(p1["boss"]["y"].get<double>(), 4.8);

  // The rest of the entry, then the first skill: a sweep to the right at MoveSpeed 2 for 4 s.
  const json rest = scenario::ReadJson(dir, "rest.json")["game"]["battle"];
  const json sweep = scenario::ReadJson(dir, "sweep.json")["game"]["battle"];
  EXPECT_EQ(rest["boss"]["state"], "idle");
  EXPECT_NEAR(rest["boss"]["y"].get<double>(), 4.8, 1e-3);
  EXPECT_NEAR(sweep["boss"]["x"].get<double>() - rest["boss"]["x"].get<double>(), 2.0 * 0.8, 0.05);
  EXPECT_FALSE(sweep["fsmPaused"].get<bool>());

  // The cubes come 5 s later than they would have without the pause: at boss + 1 + 4 + 5, not
  // before boss + 9.8.
  const json before = scenario::ReadJson(dir, "before_cubes.json")["game"]["battle"];
  const json cubes = scenario::ReadJson(dir, "cubes.json")["game"]["battle"];
  EXPECT_EQ(before["boss"]["state"], "idle");
  EXPECT_TRUE(Made(before).empty());
  EXPECT_EQ(cubes["boss"]["state"], "createCube");
  const json made = Made(cubes);
  ASSERT_EQ(made.size(), 6u) << cubes["enemies"].dump();
  int perRow[2] = {0, 0};
  for (const auto& c : made) {
    int row = c["row"].get<int>();
    ASSERT_TRUE(row == 0 || row == 1) << c.dump();
    perRow[row] += 1;
    const double hp = c["hp"].get<double>();
    const bool drawn = hp >= 0.6 * kCubeRate - 1e-3 && hp <= 1.2 * kCubeRate + 1e-3;
    EXPECT_TRUE(drawn || std::abs(hp - kCubeRate * 0.5) < 1e-3) << hp;
  }
  EXPECT_EQ(perRow[0], 3);
  EXPECT_EQ(perRow[1], 3);

  // Its death: every cube gone with it, its loot on the field, then the end cube won.
  const json after = scenario::ReadJson(dir, "after.json");
  const json& a = after["game"]["battle"];
  EXPECT_TRUE(a["boss"].is_null());
  EXPECT_EQ(a["result"], "win");
  EXPECT_EQ(Count(after, "GAME_SUCCESS"), 1);
  EXPECT_EQ(Count(after, "GAME_FAIL"), 0);
  EXPECT_FALSE(after["game"]["state"]["isBossAttack"].get<bool>());
  EXPECT_GE(a["loot"]["diamonds"].get<double>(), 2);
  // What fell at the death (Item 3 diamonds, Item 4 plane gifts; the wall's cubes, all killed with
  // the boss, may add theirs). Whether a gift is caught is up to where it falls.
  const json death = scenario::ReadJson(dir, "death.json");
  int diamonds = 0, gifts = 0;
  for (const auto& p : death["game"]["battle"]["pickups"]) {
    diamonds += p["kind"] == 3;
    gifts += p["kind"] == 4;
  }
  EXPECT_GE(diamonds, 2);
  EXPECT_GE(gifts, 1);
}

// Past the level table a boss row plays the max-level row with the boss ending: modules, strip and
// boss all come from row maxLevel mod 100 + (rows - 100).
TEST(BossBattle, PastTheLevelTableABossRowInstallsTheMaxLevelBossSpawner) {
  scenario::TempDir dir;
  const json levels = scenario::ShippedTable("Level");
  const int rows = static_cast<int>(levels.size());
  const int maxLevel = 4;
  const int row = maxLevel % 100 + rows - 100;
  ASSERT_GE(levels[row]["BossID"].get<int>(), 1) << "the shipped row must be a boss row";
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"GameLevelID", rows}, {"MaxLevel", maxLevel}});
  std::string s = "frames 180\nsend GAME_START LevelType Level\n";
  s += "expect game.battle.cubeHelp == MaxBossLevelHelp\nwait 1.1\nexpect game.battle.cubes > 0\n";
  auto r = scenario::Run(dir, s, "--start-time 1800000000");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
