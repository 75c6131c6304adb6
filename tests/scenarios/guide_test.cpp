// The new-player guide and the merge hint played as a new player would, through the headless runner
// on the real assets: a fresh game is led through buying, merging and a first battle, then earns
// offline; a failed buy shows its step again; a restart resumes the saved step; the hint shows an
// idle player the merge.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ScenarioRunner.h"

namespace {

using nlohmann::json;
using scenario::TempDir;

const std::string kArgs = "--start-time 1800000000";
const std::string kWarmUp = "wait 3\n";
const std::string kMain = "MainCanvas/LayerUI_50/ui_mainview(Clone)";
const std::string kGuide = "MainCanvas/LayerUI_110/ui_guideview(Clone)";

// The step number picks the zone's object: TapZone(2) gives a tap on kGuide + "/guide_2/zone". The
// text ends its own line, so calls can be chained with further steps.
std::string TapZone(int step) {
  return "tap " + kGuide + "/guide_" + std::to_string(step) + "/zone\n";
}

// Takes a dump with the game state under "game" or one that is that state itself. The result
// refers into the argument, so the dump must outlive it.
const json& Game(const json& dump) {
  return dump.contains("game") ? dump["game"] : dump;
}
double Gold(const json& d) {
  return Game(d)["state"]["gold"].get<double>();
}
// A screen missing from the list counts as not shown, so false covers both a closed screen and one
// that has no entry.
bool Shown(const json& d, const std::string& screen) {
  for (const auto& s : Game(d)["screens"])
    if (s["name"] == screen) return s["shown"].get<bool>();
  return false;
}
int Planes(const json& d, int id) {
  int n = 0;
  for (const auto& s : Game(d)["board"]["slots"]) n += s["plane"].get<int>() == id;
  return n;
}
// Plane ids start at 1 and table rows at 0, so id 2 reads row 1. The table holds the number as
// text, hence stod.
double Earning(int id) {
  json planes = scenario::ShippedTable("MergeTarget");
  return std::stod(planes[id - 1]["Earning"].get<std::string>());
}

// The buy button's rectangle on the main screen, in fractions of the 1080 x 1920 screen.
struct Frac {
  double x, y, w, h;
};
Frac MainControl(const std::string& name) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/assets/ui_mainview.json");
  json main = json::parse(in);
  for (const auto& c : main["children"])
    if (c["name"] == name) {
      double w = c["rect"]["size"][0], h = c["rect"]["size"][1];
      double x = c["rect"]["position"][0], y = c["rect"]["position"][1];
      return {(540 + x - w / 2) / 1080, (960 + y - h / 2) / 1920, w / 1080, h / 1920};
    }
  // Marks the test as failed without stopping it; the caller goes on with an all-zero rectangle.
  ADD_FAILURE() << "no " << name;
  return {};
}

// The hole covers the control, and not much more.
void ExpectHoleOver(const json& d, const std::string& control) {
  Frac c = MainControl(control);
  json hole = Game(d)["guide"]["hole"];
  double x = hole["x"], y = hole["y"], w = hole["w"], h = hole["h"];
  // The slack of 1e-6 absorbs rounding between the two calculations; on a width of 1080 it is
  // about a thousandth of a pixel.
  EXPECT_LE(x, c.x + 1e-6) << control;
  EXPECT_LE(y, c.y + 1e-6) << control;
  EXPECT_GE(x + w, c.x + c.w - 1e-6) << control;
  EXPECT_GE(y + h, c.y + c.h - 1e-6) << control;
  // Without this bound on the area a hole as large as the screen would pass the four edge checks.
  EXPECT_LE(w * h, 1.5 * c.w * c.h) << control;
}

TEST(GuideScenario, ANewPlayerIsLedThroughBuyingMergingAndAFirstBattleThenEarnsOffline) {
  TempDir dir;
  std::string script = kWarmUp;
  script += scenario::DumpStep(dir, "start.json");
  // A tap outside the hole reaches nothing: the shop stays closed.
  script += "tap " + kMain + "/btn_shop\nframes 2\n";
  script += scenario::DumpStep(dir, "outside.json");
  script += TapZone(0) + "wait 0.5\n";
  script += scenario::DumpStep(dir, "bought.json");
  // Works only after the purchase: the fresh board has a single plane 1, and the bought one makes
  // the pair.
  script += "drag LayerUI_70/place_1/plane_1 LayerUI_70/place_0\nwait 1\n";
  script += scenario::DumpStep(dir, "merged.json");
  // The new-plane popup has to be closed before the tap on zone 2, because no step is on display
  // while it is open.
  script += "tap MainCanvas/LayerUI_130/ui_newplaneview(Clone)/panel/btn_close\nframes 2\n";
  script += scenario::DumpStep(dir, "closed.json");
  script += TapZone(2) + "frames 2\n";
  script += scenario::DumpStep(dir, "battle.json");
  script += "send GAME_MAIN\nwait 1\nbackground 3600\nwait 1\n";
  auto r = scenario::Run(dir, script, kArgs);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  json start = scenario::ReadJson(dir, "start.json");
  // The index is the progress and the step is what is on display. They part after the merge, where
  // the index is already 2 but the step is -1 until the popup closes.
  EXPECT_EQ(Game(start)["guide"]["index"], 0);
  EXPECT_EQ(Game(start)["guide"]["step"], 0);
  EXPECT_EQ(Game(start)["guide"]["dimmerHolds"], 1);
  ExpectHoleOver(start, "btn_buy");
  EXPECT_EQ(Planes(start, 1), 1);
  EXPECT_DOUBLE_EQ(Gold(start), 1000) << "a fresh game has earned nothing yet";

  json outside = scenario::ReadJson(dir, "outside.json");
  EXPECT_FALSE(Shown(outside, "ShopView"));
  EXPECT_EQ(Game(outside)["guide"]["step"], 0);

  json bought = scenario::ReadJson(dir, "bought.json");
  EXPECT_EQ(Planes(bought, 1), 2);
  EXPECT_EQ(Game(bought)["guide"]["index"], 1);
  EXPECT_EQ(Game(bought)["guide"]["step"], 1);
  EXPECT_EQ(Game(bought)["guide"]["dimmerHolds"], 0) << "the merge step leaves the board free";
  // 100 paid; plane 1 pays 10 every 5 s meanwhile.
  double earned = Gold(bought) - (Gold(start) - 100);
  EXPECT_GE(earned, 0);
  EXPECT_LE(earned, 10);
  // Payouts come whole, so the difference is 0 or 10: 900 gold left means none arrived during the
  // wait, 910 means one did.
  EXPECT_DOUBLE_EQ(std::fmod(earned, 10), 0);

  json merged = scenario::ReadJson(dir, "merged.json");
  EXPECT_EQ(Game(merged)["board"]["unlockID"], 2);
  EXPECT_TRUE(Shown(merged, "NewPlaneView"));
  EXPECT_EQ(Game(merged)["guide"]["index"], 2);
  EXPECT_EQ(Game(merged)["guide"]["step"], -1);

  json closed = scenario::ReadJson(dir, "closed.json");
  EXPECT_FALSE(Shown(closed, "NewPlaneView"));
  EXPECT_EQ(Game(closed)["guide"]["step"], 2);
  EXPECT_EQ(Game(closed)["guide"]["dimmerHolds"], 1);

  json battle = scenario::ReadJson(dir, "battle.json");
  // An index of -1 marks the guide as finished, and the same value is expected in the state's own
  // field below.
  EXPECT_EQ(Game(battle)["guide"]["index"], -1);
  EXPECT_EQ(Game(battle)["state"]["gameType"], 3) << "the virus battle";
  EXPECT_EQ(Game(battle)["state"]["NewPlayerGuideIndex"], -1);

  // Back on the board the offline check runs: an hour of plane 2 alone.
  EXPECT_EQ(Planes(r.dump, 2), 1);
  EXPECT_DOUBLE_EQ(Game(r.dump)["board"]["offline"].get<double>(), 3600 * Earning(2));
  // Pins the shipped table's value as well, 4.3 a second x 3600 s, since the line above would
  // follow any change to the table.
  EXPECT_DOUBLE_EQ(3600 * Earning(2), 15480);
  EXPECT_TRUE(Shown(r.dump, "OfflineView"));
}

TEST(GuideScenario, AFailedBuyShowsItsToastAndTheSameStepAgain) {
  TempDir dir;
  // 50 gold is less than the price of 100. No guide index is seeded, so the guide starts at its
  // first step.
  scenario::Seed(dir, {}, {{"GameGold", "50"}});
  std::string script = kWarmUp + TapZone(0) + "frames 2\n";
  script += "expect object:MainCanvas/LayerUI_130/ui_tipview(Clone)/tip.active == true\n";
  script += "wait 0.5\n";
  auto r = scenario::Run(dir, script, kArgs);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json g = Game(r.dump);
  EXPECT_EQ(g["guide"]["index"], 0);
  EXPECT_EQ(g["guide"]["step"], 0);
  EXPECT_EQ(Planes(r.dump, 1), 1);
  EXPECT_LE(Gold(r.dump), 50 + 10) << "nothing was paid";
  // The zone is back, so the step can be tried again.
  auto again = scenario::Run(dir, kWarmUp + TapZone(0) + "frames 2\n", kArgs);
  EXPECT_EQ(again.exitCode, 0) << again.output;
}

TEST(GuideScenario, ARestartResumesTheSavedStepAndAnIndexOutsideTheStepsEndsTheGuide) {
  struct Case {
    int saved, index, step;
  };
  // 1 and 2 are resumed as saved. 7 lies past the last step and -5 below the first, and both must
  // come out as the finished mark, -1.
  for (const Case& k : {Case{1, 1, 1}, Case{2, 2, 2}, Case{7, -1, -1}, Case{-5, -1, -1}}) {
    // A directory for each case keeps one case's save from reaching the next.
    TempDir dir;
    scenario::Seed(dir, {{"PlayerNewGuideIndex", k.saved}});
    auto r = scenario::Run(dir, kWarmUp + "restart\n" + kWarmUp, kArgs);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Game(r.dump)["guide"]["index"], k.index) << k.saved;
    EXPECT_EQ(Game(r.dump)["guide"]["step"], k.step) << k.saved;
    EXPECT_EQ(Shown(r.dump, "NewPlayerGuideView"), k.step >= 0) << k.saved;
  }
}

TEST(GuideScenario, AnIdlePlayerWithAnEqualPairIsShownTheMergeAndATouchClosesIt) {
  TempDir dir;
  // With the guide already finished, the purchase below needs no guide zone and the idle count can
  // run.
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
  std::string script = kWarmUp + "tap " + kMain + "/btn_buy\n";
  script += "expect game.hint.open == false\n";
  // Brackets the moment of opening: still closed 6.5 s after the purchase, open at 7.5 s.
  script += "wait 6.5\nexpect game.hint.open == false\n";
  script += "wait 1\nexpect game.hint.open == true\n";
  script += scenario::DumpStep(dir, "open.json");
  // No time passes between the release and the checks, so the touch itself must close the hint and
  // put the count back to 0.
  script += "press 540 1500\nrelease 540 1500\nexpect game.hint.open == false\n";
  script += "expect game.hint.count == 0\n";
  auto r = scenario::Run(dir, script, kArgs);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json open = scenario::ReadJson(dir, "open.json");
  EXPECT_TRUE(Shown(open, "WaitGuideView"));
  ASSERT_EQ(Game(open)["hint"]["pair"].size(), 2u);
  EXPECT_FALSE(Shown(r.dump, "WaitGuideView"));
}

// A popup that opens without a touch (the offline earnings on a return) holds the count: it
// neither counts on nor starts again while the popup stays open.
TEST(GuideScenario, APopupOpenForTenSecondsHoldsTheHintsCount) {
  TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
  // The purchase makes the equal pair, and 3.5 s of idling starts the count but stays short of
  // opening the hint.
  std::string script = kWarmUp + "tap " + kMain + "/btn_buy\nwait 3.5\n";
  script += "background 3600\nwait 1\n" + scenario::DumpStep(dir, "popup.json") + "wait 10\n";
  auto r = scenario::Run(dir, script, kArgs);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json popup = scenario::ReadJson(dir, "popup.json");
  ASSERT_TRUE(Shown(popup, "OfflineView"));
  ASSERT_TRUE(Shown(r.dump, "OfflineView"));
  double held = Game(popup)["hint"]["count"].get<double>();
  // At least 3 shows that the idle time before the popup was kept; below 6 shows that the hint was
  // not yet due.
  EXPECT_GE(held, 3);
  EXPECT_LT(held, 6);
  // Compared exactly, because ten more seconds under the popup must add nothing at all. A count
  // that had started again would differ too.
  EXPECT_EQ(Game(r.dump)["hint"]["count"].get<double>(), held);
  EXPECT_FALSE(Game(r.dump)["hint"]["open"].get<bool>());
}

}  // namespace
