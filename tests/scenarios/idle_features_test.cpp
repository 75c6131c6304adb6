// The idle features that need no popup, played by the headless runner on the shipped tables: the
// timed gift boxes on a full board and their saved queue, an auto-merge run saved and resumed, and
// saved earning boosts in the top banner's gold per second.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "ScenarioRunner.h"

namespace {

using nlohmann::json;
using scenario::TempDir;

constexpr long long kStart = 1'800'000'000;

std::string Args() {
  return "--start-time " + std::to_string(kStart);
}
const json& Board(const json& dump) {
  return dump["game"]["board"];
}
bool Exists(const json& dump, const std::string& path) {
  for (const auto& o : dump["objects"])
    if (o["path"] == path) return true;
  return false;
}
std::string FourPlanesOne() {
  json list = json::array();
  for (int i = 0; i < 4; ++i) list.push_back({{"placeIndex", i}, {"id", 1}});
  return list.dump();
}
double Earning(int id) {
  return std::stod(scenario::ShippedTable("MergeTarget")[id - 1]["Earning"].get<std::string>());
}

// Plane level 6 on a full board: 30 s after the board starts (the loading scene comes first) the crate and
// the common box find no slot and wait; they survive a restart; slots freed by merging take the crate first,
// then the common box.
TEST(IdleFeaturesScenario, TimedBoxesWaitOnAFullBoardSurviveARestartAndTakeFreedSlots) {
  TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"GameUnLockID", 6}},
                 {{"MergeTargets", FourPlanesOne()}});
  std::string script = "wait 35\n" + scenario::DumpStep(dir, "queued.json") + "restart\nwait 3\n" +
                       scenario::DumpStep(dir, "restarted.json") +
                       "drag LayerUI_70/place_1/plane_1 LayerUI_70/place_0\nwait 0.5\n" +
                       scenario::DumpStep(dir, "first.json") +
                       "drag LayerUI_70/place_3/plane_1 LayerUI_70/place_2\nwait 0.5\n";
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json queued = scenario::ReadJson(dir, "queued.json"), restarted = scenario::ReadJson(dir, "restarted.json"),
       first = scenario::ReadJson(dir, "first.json");
  ASSERT_EQ(Board(queued)["giftQueue"].size(), 2u) << Board(queued)["giftQueue"];
  EXPECT_EQ(Board(queued)["giftQueue"][0]["kind"], 4) << "the crate in front";
  EXPECT_EQ(Board(queued)["giftQueue"][1]["kind"], 2) << "the common box at the back";
  EXPECT_GE(Board(queued)["giftQueue"][1]["plane"].get<int>(), 1) << "holding its plane";
  EXPECT_EQ(Board(restarted)["giftQueue"], Board(queued)["giftQueue"]) << "the queue came back";
  EXPECT_TRUE(Exists(first, "LayerUI_70/place_1/gift_3")) << "the crate takes the first freed slot";
  EXPECT_TRUE(Exists(r.dump, "LayerUI_70/place_3/gift_0")) << "then the common box";
  EXPECT_TRUE(Board(r.dump)["giftQueue"].empty());
}

// A run started just before the game was saved resumes with the main screen and merges the four
// planes 1 into one plane 3 on slot 0; after 200 s away it has ended.
TEST(IdleFeaturesScenario, AnAutoMergeRunResumesMergesAndEndsWhileAway) {
  TempDir dir;
  scenario::Seed(dir,
                 {{"PlayerNewGuideIndex", -1},
                  {"GameUnLockID", 9},
                  {"GameCurPlaneID", 9},
                  {"AutoMergeTimes", 1},
                  {"MergeAutoTime", static_cast<int>(kStart)}},
                 {{"MergeTargets", FourPlanesOne()}});
  std::string script = "wait 10\n" + scenario::DumpStep(dir, "merged.json") + "clock +200\nrestart\nwait 5\n";
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json merged = scenario::ReadJson(dir, "merged.json");
  const json& slots = Board(merged)["slots"];
  EXPECT_EQ(slots[0]["plane"], 3) << "1+1 on slot 0 and on slot 2, then 2+2 on slot 0";
  for (int i = 1; i < 4; ++i) EXPECT_EQ(slots[i]["plane"], 0) << i;
  int left = Board(merged)["autoMerge"]["secondsLeft"].get<int>();
  EXPECT_GT(left, 100);
  EXPECT_LE(left, 111) << "the clock's seconds are cut to whole ones";
  EXPECT_EQ(Board(merged)["autoMerge"]["times"], 1);
  EXPECT_EQ(Board(r.dump)["autoMerge"]["secondsLeft"], 0);
  EXPECT_FALSE(Board(r.dump)["autoMerge"]["running"].get<bool>());
  EXPECT_EQ(r.dump["game"]["state"]["MergeAutoTime"], 0);
  bool ended = false;
  for (const auto& n : r.dump["game"]["notifications"]) ended |= n == "UPDATE_AUTO_MERGE_TIME";
  EXPECT_TRUE(ended);
}

// A saved airdrop boost (+500 % for 150 s) and the earning scene's saved boost (+10 %), with that
// scene owned: the banner is the board's gold per second times 6.1, taken as a float; the owned
// scene adds no second boost; a malformed saved text is skipped; after 150 s only +10 % is left.
TEST(IdleFeaturesScenario, SavedBoostsMakeTheBannerAndTheTimedOneEnds) {
  TempDir dir;
  std::string timed = "5_" + std::to_string(kStart + 150) + "_0_150";
  std::string scene = "0.1_" + std::to_string(kStart + 315'360'000) + "_1_315360000";
  scenario::Seed(dir,
                 {{"PlayerNewGuideIndex", -1},
                  {"GameUnLockID", 12},
                  {"EarningBuffCountNew", 3},
                  {"BoughtSceneIDs0", 2},
                  {"BoughtSceneIDsCount", 1}},
                 {{"MergeTargets", R"([{"placeIndex":0,"id":12}])"},
                  {"EarningBuffCountNew0", timed},
                  {"EarningBuffCountNew1", "5_x_0"},
                  {"EarningBuffCountNew2", scene}});
  std::string script = "wait 3\n" + scenario::DumpStep(dir, "boosted.json") + "wait 150\n";
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json boosted = scenario::ReadJson(dir, "boosted.json");
  double base = Earning(12);
  ASSERT_DOUBLE_EQ(Board(boosted)["earning"].get<double>(), base);
  EXPECT_NEAR(Board(boosted)["buff"].get<double>(), 6.1, 1e-12);
  EXPECT_NEAR(Board(boosted)["banner"].get<double>(), base * 1.0 * static_cast<float>(6.1), 0.01);
  EXPECT_GT(Board(boosted)["buffTimeLeft"].get<double>(), 140);
  EXPECT_LE(Board(boosted)["buffTimeLeft"].get<double>(), 150);
  EXPECT_NE(r.output.find("EarningBuffCountNew1"), std::string::npos) << "the malformed text is reported";
  EXPECT_NEAR(Board(r.dump)["buff"].get<double>(), 1.1, 1e-12);
  EXPECT_EQ(Board(r.dump)["buffTimeLeft"], 0);
  // The timed boxes have added planes meanwhile: the board's gold per second at the end.
  EXPECT_NEAR(Board(r.dump)["banner"].get<double>(),
              Board(r.dump)["earning"].get<double>() * static_cast<float>(1.1), 0.01);
}

}  // namespace
