// Plane selection and the settings popup played through the headless runner on the real assets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ScenarioRunner.h"
#include "engine/store/PreferenceStore.h"

namespace {

using nlohmann::json;
using scenario::TempDir;

// Builds one long script per test, in which taps on object paths alternate with expectations on
// the same objects and on the game state, so the first wrong screen ends the run with a failure.
// What must outlive the run is checked in a second way: by a restart inside the script, or by
// opening the store afterwards and starting once more on the same directory.
const std::string kArgs = "--start-time 1800000000";
const std::string kMain = "MainCanvas/LayerUI_50/ui_mainview(Clone)";
const std::string kSelect = "MainCanvas/LayerUI_100/ui_selectview(Clone)/panel";

// A drag over the carousel (its centre stands 330 units above the screen's middle) of `cells`
// cells to the left, which brings the plane that many places on to the centre.
std::string SwipeLeft(int cells) {
  // One cell is 300 px of travel, split evenly around x = 540: one cell goes from 690 to 390 in
  // ten moves of 30 px. With three cells the ends are 990 and 90; a fourth would start at 1140,
  // past the right edge of a screen whose middle is 540.
  const int y = 960 + 330, from = 540 + 150 * cells, to = 540 - 150 * cells;
  std::string s = "press " + std::to_string(from) + " " + std::to_string(y) + "\n";
  for (int i = 1; i <= 10; ++i)
    s += "move " + std::to_string(from + (to - from) * i / 10) + " " + std::to_string(y) + "\n";
  return s + "release " + std::to_string(to) + " " + std::to_string(y) + "\nwait 1\n";
}

TEST(SelectScenario, TheCurrentPlaneIsCentredInUseASecondCanBeChosenAndALockedOneCannot) {
  TempDir dir;
  // With 2 as the best unlocked plane, one swipe from plane 1 reaches a plane that can be chosen,
  // and one swipe from plane 2 reaches a locked one.
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"GameUnLockID", 2}});
  std::string script = "wait 3\ntap " + kMain + "/btn_select\nwait 0.6\n";
  script += "expect object:" + kSelect + "/btn_used.active == true\n";
  script += "expect object:" + kSelect + "/btn_select.active == false\n";
  script += SwipeLeft(1);
  script += "expect object:" + kSelect + "/btn_select.active == true\n";
  script += "tap " + kSelect + "/btn_select\nframes 2\n";
  script += "expect game.state.planeID == 2\nrestart\nwait 3\nexpect game.state.planeID == 2\n";
  // Plane 3 is past the best unlocked: neither button.
  script += "tap " + kMain + "/btn_select\nwait 0.6\n";
  script += "expect object:" + kSelect + "/btn_used.active == true\n";
  // The popup now opens centred on plane 2, the one in use, so a single cell is enough to reach
  // plane 3.
  script += SwipeLeft(1);
  script += "expect object:" + kSelect + "/btn_used.active == false\n";
  script += "expect object:" + kSelect + "/btn_select.active == false\n";
  auto r = scenario::Run(dir, script, kArgs);
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(SettingsScenario, SoundOffSilencesEverySourceAndIsSavedWithTheGame) {
  TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
  const std::string setting = "MainCanvas/LayerUI_100/ui_settingview(Clone)/panel";
  std::string script = "wait 3\nexpect game.audio.volumeSound == 1\ntap " + kMain + "/btn_storage\nwait 1\n";
  script += "tap " + kMain + "/storage/btn_setting\nwait 0.6\n";
  script += "expect object:" + setting + "/btn_sound/on.active == true\n";
  script += "tap " + setting + "/btn_sound\nframes 2\n";
  script += "expect object:" + setting + "/btn_sound/off.active == true\n";
  // One button must silence both the effects and the music, so both volumes are read.
  script += "expect game.audio.volumeSound == 0\nexpect game.audio.volumeBgm == 0\n";
  script += "expect game.state.isSound == false\n";
  script += "tap " + setting + "/btn_shake\nframes 2\nexpect game.state.IsShake == false\n";
  script += "background 10\nwait 0.5\n";
  auto r = scenario::Run(dir, script, kArgs);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::PreferenceStore store(dir.path() / engine::PreferenceStore::kFileName);
  // The default of 1 makes a missing key fail just like a setting saved as on; only a 0 that was
  // really written passes.
  EXPECT_EQ(store.GetInt("GameSound", 1), 0);
  EXPECT_EQ(store.GetInt("GameShake", 1), 0);
  // The next start applies it.
  auto again = scenario::Run(dir, "wait 3\nexpect game.audio.volumeSound == 0\n", kArgs);
  // This run uses the directory the first one left and taps nothing, so the silence can come only
  // from the saved setting.
  EXPECT_EQ(again.exitCode, 0) << again.output;
}

}  // namespace
