// The main screen, the top banner and the toast, played from taps by the headless runner on the real
// assets, in English.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "engine/store/PreferenceStore.h"

namespace {

struct Saved {
  const char* key;
  int value;
};

struct MainCase {
  const char* name;
  const char* file;          // under tests/scenarios/mainscreen/
  std::vector<Saved> saved;  // the store before the first start
  std::vector<std::pair<const char*, const char*>> savedTexts;
  const char* settings = nullptr;  // settings.json, when the case needs the advert network
};

std::string ReadScript(const std::string& file) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/scenarios/mainscreen/" + file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A full advert account, so the simulated network answers: at once, with or without a video.
std::string Network(bool fills) {
  return std::string(R"({"adAppKey": "k", "adAppSecret": "s", "adVideo": "v1", "adVideo2": "v2",
    "adInterstitial": "i1", "analyticsKey": "a", "adLoadDelay": 0, "adFillRate": )") +
         (fills ? "1" : "0") + "}";
}

class MainScreenScenario : public ::testing::TestWithParam<MainCase> {};

TEST_P(MainScreenScenario, Plays) {
  const MainCase& k = GetParam();
  scenario::TempDir dir;
  {
    engine::PreferenceStore store(dir.path() / engine::PreferenceStore::kFileName);
    for (const Saved& s : k.saved) store.SetInt(s.key, s.value);
    for (const auto& [key, text] : k.savedTexts) store.SetString(key, text);
  }
  if (k.settings) std::ofstream(dir.path() / "settings.json") << k.settings;
  setenv("LANGUAGE", "en", 1);
  std::string script = ReadScript(k.file);
  ASSERT_FALSE(script.empty()) << k.file;
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

const std::string kNoVideo = Network(false);
const std::string kVideo = Network(true);
const std::vector<Saved> kGoldEntryByVideo = {
    {"PlayerNewGuideIndex", -1}, {"VenomLevelID", 25}, {"GoldLevelFreeCount", 0}};

INSTANTIATE_TEST_SUITE_P(
    Scripts, MainScreenScenario,
    ::testing::Values(MainCase{"AFreshGameReachesTheMainScreen", "fresh_main.script", {}, {}},
                      MainCase{"TwoToastsInARow", "toasts.script", {}, {}},
                      MainCase{"ThreadedNoVideoGivesTheToast",
                               "video_not_ready.script",
                               kGoldEntryByVideo,
                               {},
                               kNoVideo.c_str()},
                      MainCase{"ThreadedAReadyVideoStartsTheGoldBattle",
                               "video_ready.script",
                               kGoldEntryByVideo,
                               {},
                               kVideo.c_str()}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
