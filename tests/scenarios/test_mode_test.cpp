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

}  // namespace
