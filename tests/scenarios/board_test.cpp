// The merge board played through the headless runner against the shipped tables and templates:
// earning, offline earnings with their boxes, merging by dragging, and quitting and coming back.
// Expected amounts are computed here from the shipped plane table and the board's formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ScenarioRunner.h"
#include "engine/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/settings/DataDir.h"
#include "engine/store/PreferenceStore.h"

namespace {

using nlohmann::json;
using scenario::TempDir;

constexpr double kStart = 1'700'000'000;

json Planes() {
  std::ifstream in(engine::res::AssetsRoot() / "Json" / "MergeTarget.json");
  return json::parse(in);
}

double Earning(const json& planes, int id) { return std::stod(planes[id - 1]["Earning"].get<std::string>()); }

// A saved game in which the new-player guide is over, so that the offline check runs on resume.
void GuideFinished(const TempDir& dir) {
  engine::SetDataDir(dir.path());
  {
    engine::Runtime rt;
    rt.Get<engine::PreferenceStore>().SetInt("PlayerNewGuideIndex", -1);
  }
  engine::SetDataDir({});
}

json Board(const json& dump) { return dump["game"]["board"]; }
json Slots(const json& dump) { return Board(dump)["slots"]; }
double Gold(const json& dump) { return dump["game"]["state"]["gold"].get<double>(); }

// The loading scene runs for a while before "Main" builds the board.
const std::string kWarmUp = "wait 3\n";

std::string File(const TempDir& dir, const std::string& name) { return (dir.path() / name).string(); }
json Read(const TempDir& dir, const std::string& name) {
  std::ifstream in(dir.path() / name);
  return json::parse(in);
}

std::string Args() { return "--start-time " + std::to_string(static_cast<long long>(kStart)); }

TEST(BoardScenario, ANewGameEarnsAtThePlanesInterval) {
  TempDir dir;
  json planes = Planes();
  auto r = scenario::Run(dir, kWarmUp + "dump " + File(dir, "start.json") + "\nwait 10\n", Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_TRUE(Board(r.dump).contains("slots")) << r.output;
  json start = Read(dir, "start.json");
  EXPECT_EQ(Slots(r.dump)[0]["plane"], 1);
  EXPECT_EQ(Slots(r.dump).size(), 6u);
  EXPECT_TRUE(Slots(r.dump)[4]["locked"].get<bool>());
  // Ten seconds hold exactly two payouts of a plane that pays every 5 s, whatever its phase.
  double interval = planes[0]["EarningDistance"].get<double>();
  ASSERT_EQ(interval, 5.0);
  double each = Earning(planes, 1) * interval;
  EXPECT_NEAR(Gold(r.dump) - Gold(start), 2 * each, 1e-6);
  // The offered plane is plane 1 at its table price.
  EXPECT_EQ(Board(r.dump)["buy"]["id"], 1);
  EXPECT_FLOAT_EQ(Board(r.dump)["buy"]["price"].get<float>(), std::stof(planes[0]["GoldCost"].get<std::string>()));
}

TEST(BoardScenario, OfflineEarningsAreClampedAndBringBoxesThatOpenIntoPlanes) {
  TempDir dir;
  GuideFinished(dir);
  json planes = Planes();
  double perSecond = Earning(planes, 1);
  auto r = scenario::Run(dir,
                         kWarmUp +
                         "background 30\nwait 1\ndump " + File(dir, "short.json") + "\n"
                         "background 3600\nwait 1\ndump " + File(dir, "hour.json") + "\n"
                         "send COIN_OFFLINE_ADD_ANIM\nframes 1\ndump " + File(dir, "claimed.json") + "\n"
                         "wait 6\n",
                         Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json shortAbsence = Read(dir, "short.json"), hour = Read(dir, "hour.json"), claimed = Read(dir, "claimed.json");
  EXPECT_EQ(Board(shortAbsence)["offline"], 0) << "30 s away pays nothing";
  EXPECT_DOUBLE_EQ(Board(hour)["offline"].get<double>(), 3600 * perSecond);
  int boxes = 0;
  for (auto& s : Slots(hour)) boxes += s["gift"].get<int>() > 0;
  EXPECT_EQ(boxes, 3) << "four boxes owed, three free slots";
  EXPECT_NEAR(Gold(claimed) - Gold(hour), 3600 * perSecond, 1e-6);
  int planesAfter = 0;
  for (auto& s : Slots(r.dump)) planesAfter += s["plane"].get<int>() > 0;
  EXPECT_EQ(planesAfter, 4) << "the boxes opened into planes";
  EXPECT_TRUE(Board(r.dump)["full"].get<bool>()) << "the two locked slots stay empty";
  EXPECT_EQ(Board(r.dump)["giftQueue"], json::array({2})) << "the fourth box waits in the queue";

  // A day away with four planes counts one hour, at the board's gold per second now.
  auto day = scenario::Run(dir, kWarmUp + "background 100000\nwait 1\n", Args());
  ASSERT_EQ(day.exitCode, 0) << day.output;
  EXPECT_DOUBLE_EQ(Board(day.dump)["offline"].get<double>(), 3600 * Board(day.dump)["earning"].get<double>());
}

TEST(BoardScenario, MergeByDraggingThenQuitAndComeBack) {
  TempDir dir;
  GuideFinished(dir);
  json planes = Planes();
  // An hour away brings three boxes; they open into planes after a few seconds.
  auto first = scenario::Run(dir, kWarmUp + "background 3600\nwait 7\n", Args());
  ASSERT_EQ(first.exitCode, 0) << first.output;
  json slots = Slots(first.dump);
  // Two equal planes: the first pair in slot order.
  int a = -1, b = -1;
  for (int i = 0; i < 6 && b < 0; ++i)
    for (int j = i + 1; j < 6 && b < 0; ++j)
      if (slots[i]["plane"] != 0 && slots[i]["plane"] == slots[j]["plane"]) a = i, b = j;
  ASSERT_GE(b, 0) << slots.dump();
  int id = slots[a]["plane"];
  std::string from = "LayerUI_70/place_" + std::to_string(b) + "/plane_" + std::to_string(id);
  std::string to = "LayerUI_70/place_" + std::to_string(a);
  auto merge = scenario::Run(dir,
                             kWarmUp + "drag " + from + " " + to + "\nwait 1\n"
                             "expect game.board.slots." + std::to_string(a) + ".plane == " + std::to_string(id + 1) + "\n"
                             "expect game.board.slots." + std::to_string(b) + ".plane == 0\n"
                             "expect game.board.unlockID >= " + std::to_string(id + 1) + "\n"
                             "dump " + File(dir, "before.json") + "\nrestart\n" + kWarmUp,
                             Args());
  ASSERT_EQ(merge.exitCode, 0) << merge.output;
  json before = Read(dir, "before.json");
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Slots(merge.dump)[i]["plane"], Slots(before)[i]["plane"]) << "slot " << i << " after the restart";
    EXPECT_EQ(Slots(merge.dump)[i]["locked"], Slots(before)[i]["locked"]) << i;
  }
  EXPECT_EQ(Board(merge.dump)["buy"], Board(before)["buy"]) << "the same prices";
  EXPECT_EQ(Board(merge.dump)["unlockID"], Board(before)["unlockID"]);
}

}  // namespace
