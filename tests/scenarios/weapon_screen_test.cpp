// The weapon screen and the new-weapon popup through the headless runner on the real assets, in
// English: the power prices of weapons 0 and 1 as shown and charged to the exact single-precision
// price, the range prices, the caps and the free offer with and without a video, the locks, the lift
// of the waiting plane from the battle-ready screen, and the popup after an unlocking win.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"

namespace {

std::string ReadScript(const std::string& file) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/scenarios/weapons/" + file);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_FALSE(ss.str().empty()) << file;
  return ss.str();
}

// A full advert account whose simulated network answers at once and never has a video.
const char* kNoVideo = R"({"adAppKey": "k", "adAppSecret": "s", "adVideo": "v1", "adVideo2": "v2",
  "adInterstitial": "i1", "analyticsKey": "a", "adLoadDelay": 0, "adFillRate": 0})";

class WeaponScreenScenario : public ::testing::Test {
 protected:
  WeaponScreenScenario() { setenv("LANGUAGE", "en", 1); }
  // Plays the scripts on a fresh save past the guide at `venomLevel` virus levels passed, with the
  // dump steps DUMPn written into the data folder.
  scenario::Result Play(int venomLevel, const std::vector<std::string>& files, bool noVideo = false,
                        std::vector<std::pair<std::string, int>> more = {}) {
    std::vector<std::pair<std::string, int>> ints = {{"PlayerNewGuideIndex", -1},
                                                     {"VenomLevelID", venomLevel}};
    ints.insert(ints.end(), more.begin(), more.end());
    scenario::Seed(dir, ints);
    if (noVideo) std::ofstream(dir.path() / "settings.json") << kNoVideo;
    std::string script;
    for (const auto& f : files) script += ReadScript(f);
    for (int i = 0; i < 10; ++i) {
      std::string name = "DUMP" + std::to_string(i), step = "dump " + name + "\n";
      if (auto at = script.find(step); at != std::string::npos)
        script.replace(at, step.size(), scenario::DumpStep(dir, name));
    }
    auto r = scenario::Run(dir, script, "--start-time 1800000000");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r;
  }
  double Gold(int n) {
    auto d = scenario::ReadJson(dir, "DUMP" + std::to_string(n));
    return d["game"]["state"]["gold"].get<double>();
  }
  scenario::TempDir dir;
};

// Each tap charges the price shown before it, to the last bit of the single-precision price.
TEST_F(WeaponScreenScenario, PowerPricesOfWeaponZeroAreShownAndChargedExactly) {
  Play(1, {"prices.script"});
  const double prices[] = {500.0, 800.0, 1278.4000244140625, 2039.048095703125, 3244.125732421875};
  for (int n = 0; n < 5; ++n) EXPECT_DOUBLE_EQ(Gold(n) - Gold(n + 1), prices[n]) << "upgrade " << n + 1;
  EXPECT_DOUBLE_EQ(Gold(0) - Gold(5), 7861.5738525390625);
}

TEST_F(WeaponScreenScenario, WeaponOneStartsFromItsOwnBase) {
  Play(3, {"prices_weapon1.script"});
  const double prices[] = {1000.0, 1600.0, 2556.800048828125};
  for (int n = 0; n < 3; ++n) EXPECT_DOUBLE_EQ(Gold(n) - Gold(n + 1), prices[n]) << "upgrade " << n + 1;
}

TEST_F(WeaponScreenScenario, CapsAndTheFreeUpgradeAfterAWatchedVideo) {
  Play(1, {"caps.script", "free_video.script"});
}

TEST_F(WeaponScreenScenario, WithoutAVideoTheFreeUpgradeWaits) {
  Play(1, {"caps.script", "free_no_video.script"}, true);
}

TEST_F(WeaponScreenScenario, LockedWeaponsShowTheirLevelAndCloseResumesTheBoard) {
  Play(2, {"locks.script"});
}

TEST_F(WeaponScreenScenario, TheBattleReadyScreenLiftsThePlaneWhileTheScreenIsOpen) {
  Play(3, {"battle_ready_lift.script"}, false, {{"CurWeaponID", 0}});
}

// The claim of the result goes back to the waiting screen, which brings the popup.
TEST_F(WeaponScreenScenario, AnUnlockingWinBringsTheNewWeaponPopup) {
  std::string claim = "tap MainCanvas/LayerUI_100/ui_resultview(Clone)/panel/btn_reward\n";
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"VenomLevelID", 2}, {"CurWeaponID", 0}});
  auto r = scenario::Run(dir, ReadScript("new_weapon.script") + claim + ReadScript("new_weapon_claim.script"),
                         "--start-time 1800000000");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
