// The normal level through the headless runner on the real assets: the battle button starts level 1,
// whose cubes take their HP from the level's rates and the row budget; a pause freezes the wall and
// the spawner's clock; a failure counts from 60 % on and eases the HP after two; the middle lane
// shoots its way to the end cube.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ScenarioRunner.h"
#include "data/LevelModConfig.h"

namespace {

using nlohmann::json;

constexpr const char* kBattleButton = "MainCanvas/LayerUI_50/ui_mainview(Clone)/start_level";

std::string ReadScript(const std::string& file) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/scenarios/cubes/" + file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A save past the new-player guide, so the main screen's battle button is there.
void GuideDone(const scenario::TempDir& dir) {
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
}

class CubeScript : public ::testing::TestWithParam<const char*> {};

TEST_P(CubeScript, Plays) {
  scenario::TempDir dir;
  GuideDone(dir);
  std::string script = ReadScript(GetParam());
  ASSERT_FALSE(script.empty()) << GetParam();
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Scripts, CubeScript, ::testing::Values("pause_resume.script", "give_up.script"),
                         [](const auto& p) {
                           std::string n = p.param;
                           n = n.substr(0, n.find('.'));
                           n.erase(std::remove(n.begin(), n.end(), '_'), n.end());
                           return n;
                         });

struct Cell {
  int module, row, column;
  bool operator<(const Cell& o) const {
    return std::tie(module, row, column) < std::tie(o.module, o.row, o.column);
  }
};

// Level 1 (levelID 0, plane 1: Speed 8, Atk 1, no failures): levelDynamicRate = 8 x 1 x
// min(1, 1.1^-0.5) = 7.6277; the sub-levels' rates 0.8, 0.88 and 0.96 make 6.1022, 6.7124 and 7.3226.
// Every HpType-0 cube of a row draws its HP from its range times the rate while the row's budget
// (n x rate x 0.5) is above 1; the rest carry exactly max(1, rate x 0.5).
TEST(CubeBattle, LevelOneHpFollowsTheSubLevelRatesAndTheRowBudget) {
  scenario::TempDir dir;
  GuideDone(dir);
  std::string script = "frames 180\ntap " + std::string(kBattleButton) + "\n";
  script += "expect game.battle.levelType == Level\nexpect game.battle.levelId == 0\n";
  script += "expect game.state.levelTotalProgress == 10\n";
  script += "expect game.state.levelDynamicRate > 7.62765\nexpect game.state.levelDynamicRate < 7.62775\n";
  // Cubes are made above the screen and take 0.7 s to enter it, so a dump every 0.4 s sees each one
  // before a bullet can reach it.
  const int dumps = 45;
  for (int k = 0; k < dumps; ++k)
    script += "wait 0.4\n" + scenario::DumpStep(dir, "d" + std::to_string(k) + ".json");
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  ASSERT_EQ(r.exitCode, 0) << r.output;

  const json cubes = scenario::ShippedTable("Cube");
  const json levels = scenario::ShippedTable("Level");
  const json subLevels = scenario::ShippedTable("SubLevel");
  const float dynamicRate = 8.0f * 1.0f * std::min(1.0f, 1.0f / std::pow(1.1f, 0.5f));
  // The modules of level 1 in the order they fall, with their sub-level.
  std::vector<std::pair<int, int>> modules;  // module id, sub-level
  for (int s = 0; s < 3; ++s) {
    int id = levels[0][std::string("Level") + std::to_string(s + 1)].get<int>();
    for (int m : subLevels[id - 1]["Levels"]) modules.emplace_back(m, s);
  }
  std::map<Cell, std::pair<std::string, float>> seen;  // kind, maxHp
  std::set<double> subRates;
  for (int k = 0; k < dumps; ++k) {
    json d = scenario::ReadJson(dir, "d" + std::to_string(k) + ".json");
    subRates.insert(d["game"]["state"]["cubeHpSubRate"].get<double>());
    for (const auto& e : d["game"]["battle"]["enemies"]) {
      int column = static_cast<int>(std::lround((e["x"].get<double>() + 5.4 - 0.075 - 1.065) / 2.13));
      seen[{e["module"].get<int>(), e["row"].get<int>(), column}] = {e["kind"], e["maxHp"].get<float>()};
    }
  }
  std::set<int> modulesSeen;
  for (const auto& [cell, v] : seen) modulesSeen.insert(cell.module);
  EXPECT_EQ(modulesSeen.size(), modules.size()) << "every module of the level fell";
  const float rates[] = {0.8f, 0.88f, 0.96f};
  const double expected[] = {6.1022, 6.7124, 7.3226};
  for (int s = 0; s < 3; ++s) {
    float subRate = rates[s] * dynamicRate;
    EXPECT_NEAR(subRate, expected[s], 1e-4);
    bool found = false;
    for (double v : subRates) found |= std::fabs(v - subRate) < 1e-5;
    EXPECT_TRUE(found) << "cubeHpSubRate of sub-level " << s;
  }
  for (std::size_t m = 0; m < modules.size(); ++m) {
    auto [moduleId, s] = modules[m];
    float subRate = rates[s] * dynamicRate;
    float floorHp = std::max(1.0f, subRate * 0.5f);
    auto grid = LevelModConfig::Get(moduleId);
    for (int row = 0; row + 1 < static_cast<int>(grid.size()); ++row) {
      int n = 0, observed = 0, free = 0;
      float drawnSum = 0, drawnMax = 0;
      for (int col = 0; col < 5; ++col) {
        int id = grid[row][col];
        if (id == -1 || cubes[id - 1]["HpType"] != 0) continue;
        ++n;
        auto it = seen.find({static_cast<int>(m) + 1, row, col});
        if (it == seen.end()) continue;  // a pickup cell or special cube: no template yet
        ++observed;
        EXPECT_EQ(it->second.first, cubes[id - 1]["PrefabeName"].get<std::string>().substr(5));
        float hp = it->second.second;
        float lo = std::max(1.0f, cubes[id - 1]["RandomHp"][0].get<float>() * subRate);
        float hi = std::max(1.0f, cubes[id - 1]["RandomHp"][1].get<float>() * subRate);
        if (hp == floorHp) {
          ++free;
        } else {
          EXPECT_GE(hp, lo * 0.9999f) << "module " << m + 1 << " row " << row << " col " << col;
          EXPECT_LE(hp, hi * 1.0001f) << "module " << m + 1 << " row " << row << " col " << col;
          drawnSum += hp;
          drawnMax = std::max(drawnMax, hp);
        }
      }
      if (observed != n) continue;
      float budget = static_cast<float>(n) * subRate * 0.5f;
      if (free > 0) {
        // The draws spent the budget to 1 or less, and the last of them was made while it was above 1.
        EXPECT_GE(drawnSum, budget - 1.0f - 1e-3f) << "module " << m + 1 << " row " << row;
        EXPECT_LT(drawnSum - drawnMax, budget - 1.0f + 1e-3f) << "module " << m + 1 << " row " << row;
      }
    }
  }
}

// The plane stays in the middle lane and shoots through level 1 to the end cube, whose touch wins; a
// failure counted before is forgiven by the win.
TEST(CubeBattle, TheMiddleLaneShootsThroughToTheEndCube) {
  scenario::TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"LevelFialCount", 1}});
  std::string script = ReadScript("win.script");
  ASSERT_FALSE(script.empty());
  // Then the result screen: it lists the gold won, and its plain claim (offered 2.5 s after it
  // opens) pays exactly that and returns to the board.
  const std::string result = "MainCanvas/LayerUI_100/ui_resultview(Clone)/panel/";
  script += "wait 3\nexpect game.screens.11.shown == true\n";
  script += "expect object:" + result + "rewards/gold.active == true\n";
  script +=
      scenario::DumpStep(dir, "before") + "tap " + result + "btn_reward\n" + scenario::DumpStep(dir, "after");
  script += "expect game.state.GameState == 0\nexpect game.screens.1.shown == true\n";
  // Seed 4: one of the middle lane's kills drops a coin that reaches the plane.
  auto r = scenario::Run(dir, script, "--start-time 1800000000 --seed 4");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::vector<std::string> sent = r.dump["game"]["notifications"];
  auto count = [&](const char* name) { return std::count(sent.begin(), sent.end(), name); };
  EXPECT_EQ(count("GAME_SUCCESS"), 1) << "the end cube wins once";
  EXPECT_EQ(count("GAME_FAIL"), 0);
  EXPECT_GE(count("BATTLE_VIEW_PROGRESS"), 11) << "at the start and for each of the 10 progress rows";
  EXPECT_EQ(r.dump["game"]["state"]["levelID"], 1);
  EXPECT_EQ(r.dump["game"]["state"]["levelFailCount"], 0);

  // The loot is whole quarter coins: a coin is the board's gold per second x 1.2^(unlockID - 1) x 0.5
  // times the scene's battle-gold factor (a heap is three of them), a gold cube's coin half of that;
  // the claim pays exactly the loot.
  nlohmann::json before = scenario::ReadJson(dir, "before"), after = scenario::ReadJson(dir, "after");
  ASSERT_FALSE(before.is_null());
  ASSERT_FALSE(after.is_null());
  const auto& state = before["game"]["state"];
  double loot = before["game"]["battle"]["loot"]["gold"].get<double>();
  double earning = before["game"]["board"]["earning"].get<double>();
  int unlockID = state["unlockID"].get<int>();
  double coin = earning * std::pow(1.2f, static_cast<float>(unlockID - 1)) * 0.5 *
                state["sceneBuffBattleGold"].get<double>();
  ASSERT_GT(coin, 0);
  EXPECT_GT(loot, 0) << "the seed's coin was collected";
  double coins = loot / (coin * 0.5);
  EXPECT_NEAR(coins, std::round(coins), 1e-6) << "loot " << loot << " coin " << coin;
  EXPECT_DOUBLE_EQ(after["game"]["state"]["gold"].get<double>() - state["gold"].get<double>(), loot);
}

// Past the level table the battle button installs the spawner that cycles through the last 100 rows.
TEST(CubeBattle, PastTheLevelTableTheMaxLevelSpawnerPlays) {
  scenario::TempDir dir;
  const int rows = static_cast<int>(scenario::ShippedTable("Level").size());
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"GameLevelID", rows}, {"MaxLevel", 7}});
  std::string script = "frames 180\ntap " + std::string(kBattleButton) + "\n";
  script +=
      "expect game.battle.cubeHelp == MaxLevelHelp\nexpect game.battle.levelId == " + std::to_string(rows) +
      "\n";
  script += "wait 1.1\nexpect game.battle.cubes > 0\n";
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// While paused, the cubes stand exactly where they were and the spawner's clock with them.
TEST(CubeBattle, APauseFreezesTheWallAndTheSpawnersClock) {
  scenario::TempDir dir;
  GuideDone(dir);
  std::string script = "frames 180\ntap " + std::string(kBattleButton) + "\nwait 2.2\nsend GAME_PAUSE\n";
  script += scenario::DumpStep(dir, "before.json") + "wait 2\n" + scenario::DumpStep(dir, "after.json");
  script += "send GAME_CONTINUE\nwait 0.5\n" + scenario::DumpStep(dir, "resumed.json");
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json before = scenario::ReadJson(dir, "before.json")["game"]["battle"];
  json after = scenario::ReadJson(dir, "after.json")["game"]["battle"];
  json resumed = scenario::ReadJson(dir, "resumed.json")["game"]["battle"];
  ASSERT_FALSE(before["enemies"].empty());
  EXPECT_TRUE(after["paused"].get<bool>());
  EXPECT_EQ(before["enemies"], after["enemies"]);
  EXPECT_EQ(before["cubes"], after["cubes"]);
  EXPECT_EQ(before["spawner"], after["spawner"]);
  EXPECT_FALSE(resumed["paused"].get<bool>());
  EXPECT_LT(resumed["enemies"][0]["y"].get<double>(), after["enemies"][0]["y"].get<double>())
      << "falls again";
}

}  // namespace
