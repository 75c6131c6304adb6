// Start-up, the life cycle and the game-state command, played by the headless runner on the real
// assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScenarioRunner.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

// Plays script files from a fresh directory through one parameterized test, then checks the start
// itself in separate tests: a plain run of 600 frames, a start refused because of a bad table, and
// a dump free of account keys. Each case may mark the guide as done and choose a time zone before
// the runner starts. The expectations on the game stand mostly in the script files, while the
// tests look at the exit code, the dump and the output.
struct ScriptCase {
  const char* name;
  const char* file;    // under tests/scenarios/startup/
  bool guideFinished;  // the store says the new-player guide is done before the first start
  const char* timeZone = scenario::kUtc;
  int utcOffset = 0;  // what the zone makes of the start time
};

std::string ReadScript(const std::string& file) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/scenarios/startup/" + file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class StartupScenario : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(StartupScenario, Plays) {
  scenario::TempDir dir;
  if (GetParam().guideFinished) {
    // The store lives only inside this block, so it is gone before the runner starts on the same
    // directory.
    engine::PreferenceStore store(dir.path() / engine::PreferenceStore::kFileName);
    store.SetInt("PlayerNewGuideIndex", -1);
  }
  std::string script = ReadScript(GetParam().file);
  // A file that cannot be opened reads as an empty text, and an empty script ends with 0, so
  // without this check a wrong file name would pass.
  ASSERT_FALSE(script.empty()) << GetParam().file;
  auto r = scenario::Run(dir, script, "--start-time 1800000000", GetParam().timeZone);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.dump["utcOffset"], GetParam().utcOffset) << "the run was not in the zone asked for";
}

// The zone texts follow the POSIX rule, where the sign is what must be added to local time to get
// UTC. So "CST-8" lies 8 hours ahead, 28800 s, and "EST5" lies 5 hours behind, -18000 s. The pause
// script runs in three zones because its result must not depend on local time.
INSTANTIATE_TEST_SUITE_P(
    Scripts, StartupScenario,
    ::testing::Values(ScriptCase{"FreshStartReachesTheMainScreen", "fresh_start.script", false},
                      ScriptCase{"SaveAfterBackgroundAndRestart", "save_restart.script", false},
                      ScriptCase{"ResumeInBattlePausesAfterTwoSeconds", "resume_pause.script", false},
                      ScriptCase{"ResumeInBattlePausesAfterTwoSecondsAtPlusEight", "resume_pause.script",
                                 false, "CST-8", 8 * 3600},
                      ScriptCase{"ResumeInBattlePausesAfterTwoSecondsAtMinusFive", "resume_pause.script",
                                 false, "EST5", -5 * 3600},
                      ScriptCase{"NoOfflineCheckDuringTheGuide", "guide_offline.script", false},
                      ScriptCase{"OfflineCheckOnceTheGuideIsDone", "guide_done_offline.script", true},
                      ScriptCase{"GameStateNotifications", "battle_flow.script", false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Startup, SixHundredFramesRunAndExitCleanly) {
  scenario::TempDir dir;
  auto r = scenario::Run(dir, "", "--start-time 1800000000 --frames 600");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.dump["game"]["scene"], "Main");
  EXPECT_EQ(r.dump["frame"], 600);
}

// A gold price the game cannot read as a unit number would throw from the buy button later in
// play; the game refuses to start instead, naming the table, the row and the field.
TEST(Startup, ABrokenTableStopsTheStartNamingTheTableTheRowAndTheField) {
  scenario::TempDir dir;
  scenario::TempDir assets;
  nlohmann::json planes = scenario::ShippedTable("MergeTarget");
  // The index counts from 0, as does the row in the message, so this fourth entry is reported as
  // row 3.
  planes[3]["GoldCost"] = "a lot";
  scenario::CopyAssetsWithTable(assets, "MergeTarget", planes);
  // Declared after the assets directory, so it is destroyed first and the variable does not
  // outlive the directory it points to. It must stay alive until the run is over.
  ScopedEnv env("VELMORA_ASSETS", assets.path().string());
  auto r = scenario::Run(dir, "frames 120\n", "--start-time 1800000000");
  EXPECT_EQ(r.exitCode, 3) << r.output;
  EXPECT_NE(
      r.output.find("the game cannot start: table Json/MergeTarget, row 3, field GoldCost: \"a lot\" is "
                    "not a unit number text"),
      std::string::npos)
      << r.output;
  EXPECT_TRUE(r.dump.is_null()) << "no frame ran";
}

}  // namespace

namespace {

TEST(Startup, TheDumpShowsEveryStateFieldButNoAccountKey) {
  scenario::TempDir dir;
  // The stream is a temporary that closes at the end of this statement, so the settings are fully
  // written before the run. Every value ends in the same mark, which lets one search find a leak
  // of any of them.
  std::ofstream(dir.path() / "settings.json")
      << R"({"adAppKey": "key-7d1f", "adAppSecret": "secret-7d1f", "adVideo": "video-7d1f",
            "adVideo2": "video2-7d1f", "adInterstitial": "inter-7d1f", "analyticsKey": "um-7d1f"})";
  auto r = scenario::Run(dir, "frames 400\nexpect game.scene == Main\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto& state = r.dump["game"]["state"];
  EXPECT_EQ(state["AD_APPKEY"], "set");
  EXPECT_EQ(state["AD_VEDIO3"], "") << "an id that is not set stays empty";
  for (const char* field : {"gold", "unlockID", "isBatttleReady", "GameTest", "_tempTimeMain"})
    EXPECT_TRUE(state.contains(field)) << field;
  // The search covers the whole dump as text, not just the state, so a key shown under some other
  // name is found too.
  EXPECT_EQ(r.dump.dump().find("7d1f"), std::string::npos) << "a key or id leaked into the dump";
  EXPECT_EQ(r.output.find("7d1f"), std::string::npos) << "a key or id leaked into the log";
}

}  // namespace
