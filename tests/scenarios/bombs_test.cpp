// Bombs in a running normal level through the headless runner: a fixture module is laid on the
// screen in the plane's lane just after the start (before the level's first module falls), the plane
// flies up under it and shoots the bomb. A column bomb over four numbered cubes takes the cubes
// below and above it nearest first, 0.1 s apart, and its blast is recycled after the longer side's
// size x 0.11 s; an area bomb clears the 3 x 3 cells around it, the 5 x 5 cells 0.2 s later, and
// its blast is recycled after 0.42 s. The dump names the special cells by their kind.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "ScenarioRunner.h"

namespace {

using nlohmann::json;

// The timer service fires a step at the first frame at or after its time: a frame of slack.
constexpr double kFrame = 1.0 / 60.0 + 1e-3;
constexpr int kDumps = 60;

// Starts a normal level, lifts the plane to the middle of the screen (100 px a unit) and lays the
// cells, then dumps every frame.
std::string Script(const scenario::TempDir& dir, const std::string& cells) {
  std::string s = "frames 180\nsend GAME_START LevelType Level\n";
  s += "press 540 400\nmove 540 1100\nrelease 540 1100\nexpect game.battle.player.y > -0.01\nexpect "
       "game.battle.player.y < 0.01\n";
  s += cells;
  for (int k = 0; k < kDumps; ++k)
    s += "frames 1\n" + scenario::DumpStep(dir, "d" + std::to_string(k) + ".json");
  return s;
}

struct Seen {
  double gone = -1;  // time of the first dump without it
};

// Follows the cells by their maxHp (each fixture cell has its own) through the dumps; also the time
// the blasts were all recycled after having been live.
std::map<int, Seen> Follow(const scenario::TempDir& dir, double& blastsDone,
                           std::map<int, std::string>& kinds) {
  std::map<int, Seen> seen;
  bool live = false;
  for (int k = 0; k < kDumps; ++k) {
    json d = scenario::ReadJson(dir, "d" + std::to_string(k) + ".json");
    double t = d["time"].get<double>();
    std::map<int, bool> present;
    for (const auto& e : d["game"]["battle"]["enemies"]) {
      int id = static_cast<int>(std::lround(e["maxHp"].get<double>()));
      present[id] = true;
      kinds.try_emplace(id, e["kind"].get<std::string>());  // the fixture is there from the first dump
      seen.try_emplace(id);
    }
    for (auto& [id, s] : seen)
      if (s.gone < 0 && !present.count(id)) s.gone = t;
    int blasts = d["game"]["battle"]["blasts"].get<int>();
    if (blasts > 0) live = true;
    if (live && blasts == 0 && blastsDone < 0) blastsDone = t;
  }
  return seen;
}

TEST(Bombs, AColumnBombTakesTheCubesBelowAndAboveNearestFirst) {
  scenario::TempDir dir;
  // Column 2 (the plane's lane at x 0): the bomb (hp 1) at 4, two numbered cubes above it and two
  // below the plane, each with its own hit points (1001 to 1004) so the dumps tell them apart and no
  // bullet breaks them.
  std::string cells =
      "cube 8 2 4 1\n"
      "cube 1 2 6.13 1001\ncube 1 2 8.26 1002\n"
      "cube 1 2 -3.5 1003\ncube 1 2 -5.63 1004\n";
  auto r = scenario::Run(dir, Script(dir, cells), "--start-time 1800000000");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  double done = -1;
  std::map<int, std::string> kinds;
  auto seen = Follow(dir, done, kinds);
  EXPECT_EQ(kinds[1], "bomb_column");
  EXPECT_EQ(kinds[1001], "cube_common_1");
  for (int id : {1, 1001, 1002, 1003, 1004}) ASSERT_GE(seen[id].gone, 0) << id << " was never destroyed";
  const double t0 = seen[1003].gone;  // the nearest below: step 0
  EXPECT_LE(seen[1].gone, t0) << "the bomb breaks first";
  EXPECT_NEAR(seen[1004].gone - t0, 0.1, kFrame) << "the second below, 0.1 s later";
  EXPECT_NEAR(seen[1001].gone - t0, 0.1, kFrame) << "the bomb holds the first place above";
  EXPECT_NEAR(seen[1002].gone - t0, 0.2, kFrame);
  // Three above (the bomb and two cubes), two below: recycled 3 x 0.11 s after the start, which is
  // at most a frame before step 0.
  ASSERT_GE(done, 0) << "the blast was recycled";
  EXPECT_NEAR(done - t0, 0.33, kFrame);
}

TEST(Bombs, AnAreaBombClearsThreeByThreeThenFiveByFive) {
  scenario::TempDir dir;
  // The bomb at column 2, height 4; cells 2.13 apart: the ring-1 cubes beside and above it, the
  // ring-2 cubes two cells away, and one three cells away that stays.
  std::string cells =
      "cube 7 2 4 3\n"
      "cube 1 1 4 2001\ncube 1 3 4 2002\ncube 1 2 6.13 2003\n"
      "cube 1 0 4 2011\ncube 1 4 4 2012\ncube 1 2 8.26 2013\n"
      "cube 11 0 -3.5\n";
  auto r = scenario::Run(dir, Script(dir, cells), "--start-time 1800000000");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  double done = -1;
  std::map<int, std::string> kinds;
  auto seen = Follow(dir, done, kinds);
  EXPECT_EQ(kinds[3], "bomb_all");
  EXPECT_EQ(kinds[1], "fixed") << "the fixed block (hp 1) stands apart, below the rings";
  for (int id : {2001, 2002, 2003, 2011, 2012, 2013}) ASSERT_GE(seen[id].gone, 0) << id;
  const double t0 = seen[2001].gone;
  for (int id : {2002, 2003}) EXPECT_NEAR(seen[id].gone, t0, 1e-6) << id << ": ring 1 at once";
  for (int id : {2011, 2012, 2013}) EXPECT_NEAR(seen[id].gone - t0, 0.2, kFrame) << id << ": ring 2";
  EXPECT_LT(seen[1].gone, 0) << "the block outside both rings stays";
  ASSERT_GE(done, 0);
  EXPECT_NEAR(done - t0, 0.42, kFrame) << "recycled 0.42 s after the start";
}

TEST(Bombs, TheDumpNamesEverySpecialCell) {
  scenario::TempDir dir;
  std::string script = "frames 180\nsend GAME_START LevelType Level\n";
  // Laid in the side columns high up, out of the plane's lane, one per Cube table row 7 to 24.
  std::map<std::string, std::string> expected = {{"7", "bomb_all"},
                                                 {"8", "bomb_column"},
                                                 {"9", "bomb_row"},
                                                 {"10", "gift"},
                                                 {"11", "fixed"},
                                                 {"12", "move"},
                                                 {"13", "missile"},
                                                 {"14", "missile"},
                                                 {"15", "move"},
                                                 {"16", "move"},
                                                 {"19", "cell_gold"},
                                                 {"20", "cell_diamond"},
                                                 {"21", "cell_double_atk"},
                                                 {"22", "cell_magnet"},
                                                 {"23", "cell_shield"},
                                                 {"24", "cell_super"}};
  int k = 0;
  for (const auto& [id, kind] : expected) {
    script += "cube " + id + " " + std::to_string(k % 2 ? 0 : 4) + " " + std::to_string(20 + 3 * k) + " 5\n";
    ++k;
  }
  script += "frames 1\n";
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::map<std::string, int> count;
  for (const auto& e : r.dump["game"]["battle"]["enemies"]) {
    std::string kind = e["kind"];
    ++count[kind];
    bool unbreakable = kind == "fixed" || kind == "move" || kind == "missile" || kind.rfind("cell_", 0) == 0;
    double want = unbreakable ? 1 : 5;
    EXPECT_EQ(e["hp"].get<double>(), want) << kind;
  }
  std::map<std::string, int> want;
  for (const auto& [id, kind] : expected) ++want[kind];
  for (const auto& [kind, n] : want) EXPECT_EQ(count[kind], n) << kind;
}

TEST(Cells, BulletsPassAGoldCellAndThePlaneCollectsIt) {
  scenario::TempDir dir;
  // In the plane's lane (it stands at (0, -7)): a gold cell at -2 and a numbered cube of hp 3
  // behind it at 2. The shots pass the cell and break the cube; the cell scrolls onto the plane
  // (3 units a second) and pays one unit of gold into the battle's loot.
  std::string script =
      "frames 180\nsend GAME_START LevelType Level\n"
      "cube 19 2 -2\ncube 1 2 2 3\n"
      "frames 1\nexpect game.battle.enemies.0.kind == cell_gold\nexpect game.battle.enemies.1.hp == 3\n"
      "wait 0.5\nexpect game.battle.enemies.0.kind == cell_gold\n"
      "expect game.state.cubeKillCount == 1\nexpect game.state.goldGainCount == 0\n"
      "wait 1.2\nexpect game.state.goldGainCount == 1\nexpect game.state.tempGold > 0\n"
      "expect game.battle.result == \"\"\n";
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(Bombs, ACubeStepNamesWhatItCannotLay) {
  scenario::TempDir dir;
  auto r = scenario::Run(dir, "frames 180\ncube 8 2 4\n");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("no battle is running"), std::string::npos) << r.output;
  r = scenario::Run(dir, "frames 180\nsend GAME_START LevelType Level\ncube 99 2 4\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("no id 99"), std::string::npos) << r.output;
  r = scenario::Run(dir, "cube 8 5 4\n");
  EXPECT_EQ(r.exitCode, 2) << "a column outside 0 to 4 is a bad script";
}

}  // namespace
