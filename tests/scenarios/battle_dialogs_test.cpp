// The battle's continue, pause and battle-ready screens played through the headless runner on the
// real assets, in English; the continue screen with test adverts (a video always ready) or with a
// simulated network that finds none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ScenarioRunner.h"
#include "engine/store/PreferenceStore.h"

namespace {

struct ScreenCase {
  const char* name;
  const char* file;  // under tests/scenarios/battle_screens/
  std::vector<std::pair<const char*, int>> saved;
  bool noVideo = false;
};

std::string ReadScript(const std::string& file) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/scenarios/battle_screens/" + file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A full advert account whose simulated network answers at once and never has a video.
const char* kNoVideo = R"({"adAppKey": "k", "adAppSecret": "s", "adVideo": "v1", "adVideo2": "v2",
  "adInterstitial": "i1", "analyticsKey": "a", "adLoadDelay": 0, "adFillRate": 0})";

class BattleDialogScenario : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(BattleDialogScenario, Plays) {
  const ScreenCase& k = GetParam();
  scenario::TempDir dir;
  {
    engine::PreferenceStore store(dir.path() / engine::PreferenceStore::kFileName);
    store.SetInt("PlayerNewGuideIndex", -1);
    for (const auto& [key, value] : k.saved) store.SetInt(key, value);
  }
  if (k.noVideo) std::ofstream(dir.path() / "settings.json") << kNoVideo;
  setenv("LANGUAGE", "en", 1);
  std::string script = ReadScript(k.file);
  ASSERT_FALSE(script.empty()) << k.file;
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BattleDialogScenario,
    ::testing::Values(
        ScreenCase{"ACrashCountsDownThenTheVideoRevives", "continue_video.script", {}},
        ScreenCase{"WithoutAVideoTheGiveUpShowsAtOnceAndEndsTheBattle", "continue_no_video.script", {}, true},
        ScreenCase{"PauseSilencesContinuesAndLeavesForTheBoard", "pause.script", {}},
        ScreenCase{"BattleReadyStripHomeAndStart", "battle_ready.script", {}},
        ScreenCase{"BattleReadyPastTheLastRowReadsTheLastRow",
                   "battle_ready_past_last.script",
                   {{"VenomLevelID", 100}}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
