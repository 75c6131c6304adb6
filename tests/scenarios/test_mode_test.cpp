// Test mode, and with it the developer cheat panel, comes from a developer build or from the
// "isTest" setting of the data directory; a flag in the saved store changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ScenarioRunner.h"

namespace {

#ifdef VELMORA_DEV_BUILD
constexpr bool kDevBuild = true;
#else
constexpr bool kDevBuild = false;
#endif

TEST(TestModeScenario, TheCheatPanelComesFromTheSettingAndNeverFromTheStore) {
  struct Case {
    const char* name;
    bool setting;    // "isTest": true in settings.json
    bool storeFlag;  // test flags seeded in the store
    bool testMode;
  };
  for (const Case& k : {Case{"Plain", false, false, kDevBuild}, Case{"Setting", true, false, true},
                        Case{"StoreOnly", false, true, kDevBuild}}) {
    scenario::TempDir dir;
    if (k.setting) std::ofstream(dir.path() / "settings.json") << R"({"isTest": true})";
    if (k.storeFlag) scenario::Seed(dir, {{"IsGameTest", 1}, {"isTest", 1}});
    auto r = scenario::Run(dir, "wait 3\n", "--start-time 1800000000");
    ASSERT_EQ(r.exitCode, 0) << k.name << r.output;
    EXPECT_EQ(r.dump["game"]["state"]["IsGameTest"], k.testMode) << k.name;
    EXPECT_EQ(scenario::DumpedObject(r.dump, "MainCanvas/LayerUI_130/ui_testview(Clone)") != nullptr,
              k.testMode)
        << k.name;
  }
}

// In test mode the panel takes what is typed into the field last tapped: 500 gold and, after a
// mistyped third digit is erased, 12 diamonds.
TEST(TestModeScenario, TypedFieldsAreWhatThePanelApplies) {
  scenario::TempDir dir;
  std::ofstream(dir.path() / "settings.json") << R"({"isTest": true})";
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
  const std::string panel = "MainCanvas/LayerUI_130/ui_testview(Clone)";
  std::string script = "wait 3\ntap " + panel + "/btn_enter\ntap " + panel + "/main/btn_level\n" +
                       scenario::DumpStep(dir, "before.json") + "tap " + panel +
                       "/level/input_gold\ntype 500\n" + "tap " + panel +
                       "/level/input_diamond\ntype 120\nerase\nerase\ntype 2\n" + "tap " + panel +
                       "/level/btn_level_enter\n";
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  nlohmann::json before = scenario::ReadJson(dir, "before.json");
  const auto& was = before["game"]["state"];
  const auto& now = r.dump["game"]["state"];
  EXPECT_NEAR(now["gold"].get<double>() - was["gold"].get<double>(), 500, 1e-6);
  EXPECT_NEAR(now["diamond"].get<double>() - was["diamond"].get<double>(), 12, 1e-4);
}

TEST(TestModeScenario, TypingWithoutAFocusedFieldFailsTheScript) {
  scenario::TempDir dir;
  auto r = scenario::Run(dir, "wait 1\ntype 5\n", "--start-time 1800000000");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find("no text field has the focus"), std::string::npos) << r.output;
}

}  // namespace
