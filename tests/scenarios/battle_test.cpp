// The player's side of a battle through the headless runner on the real assets: the main gun's
// volleys, steering, the fly-out, the virus battle's side weapons, and the weapon price counters.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "ScenarioRunner.h"
#include "engine/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

// One playthrough: a script and the saved integers it starts from. The name becomes the last part
// of the gtest name, so it must be unique and hold only letters, digits or underscores.
struct BattleCase {
  const char* name;
  const char* file;  // under tests/scenarios/battle/
  // Preference keys and integers written before the game starts; an empty list leaves just the
  // guide setting made in the test body.
  std::vector<std::pair<const char*, int>> seeds;
};

// A file that cannot be opened yields an empty string rather than an error, which the caller has
// to check.
std::string ReadScript(const std::string& file) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/scenarios/battle/" + file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class BattleScenario : public ::testing::TestWithParam<BattleCase> {};

TEST_P(BattleScenario, Plays) {
  scenario::TempDir dir;
  {
    // The inner block destroys the store before the runner starts on the same directory.
    engine::PreferenceStore store(dir.path() / engine::PreferenceStore::kFileName);
    // -1 marks the new-player guide as over. The row's seeds are written afterwards, so a row
    // naming this key would override it.
    store.SetInt("PlayerNewGuideIndex", -1);
    for (const auto& [key, value] : GetParam().seeds) store.SetInt(key, value);
  }
  std::string script = ReadScript(GetParam().file);
  ASSERT_FALSE(script.empty()) << GetParam().file;
  // The checks are in the script, so the exit code carries the verdict.
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BattleScenario,
    ::testing::Values(BattleCase{"RowSevenFiresPausesAndResumes", "main_gun.script", {{"GameUnLockID", 7}}},
                      BattleCase{"ANewGameFiresSingles", "new_game_gun.script", {}},
                      BattleCase{"DragSteersInsideTheBox", "steering.script", {}},
                      BattleCase{"AWonLevelFliesOutBeforeTheResult", "fly_out.script", {}},
                      BattleCase{"TheVirusBattleMountsAndFiresTheGreenBall",
                                 "virus_weapons.script",
                                 {{"CurWeaponID", 0}, {"GameUnLockID", 7}}},
                      BattleCase{"VirusPickupsWorkPauseAndLeave", "virus_pickups.script", {}},
                      BattleCase{"TheFirstVirusLevelReleasesItsRounds", "virus_waves.script", {}},
                      BattleCase{"WeaponCountersPriceAndSurviveARestart",
                                 "weapon_costs.script",
                                 {{"weapon_0_fire", 2}, {"weapon_3_fire", 1}, {"weapon_1_rate", 15}}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
