// The merge board played through the headless runner against the shipped tables and templates:
// earning, offline earnings with their boxes, merging by dragging, and quitting and coming back.
// Expected amounts are computed here from the shipped plane table and the board's formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ScenarioRunner.h"
#include "core/LanguageConfig.h"
#include "engine/Runtime.h"
#include "engine/settings/DataDir.h"
#include "engine/store/PreferenceStore.h"

namespace {

using nlohmann::json;
using scenario::TempDir;

constexpr double kStart = 1'700'000'000;

json Planes() {
  return scenario::ShippedTable("MergeTarget");
}

double Earning(const json& planes, int id) {
  return std::stod(planes[id - 1]["Earning"].get<std::string>());
}

// A saved game in which the new-player guide is over, so that the offline check runs on resume.
void GuideFinished(const TempDir& dir) {
  engine::SetDataDir(dir.path());
  {
    engine::Runtime rt;
    rt.Get<engine::PreferenceStore>().SetInt("PlayerNewGuideIndex", -1);
  }
  engine::SetDataDir({});
}

json Board(const json& dump) {
  return dump["game"]["board"];
}
json Slots(const json& dump) {
  return Board(dump)["slots"];
}
double Gold(const json& dump) {
  return dump["game"]["state"]["gold"].get<double>();
}

// The loading scene runs for a while before "Main" builds the board.
const std::string kWarmUp = "wait 3\n";

std::string File(const TempDir& dir, const std::string& name) {
  return (dir.path() / name).string();
}
json Read(const TempDir& dir, const std::string& name) {
  std::ifstream in(dir.path() / name);
  return json::parse(in);
}

std::string Args() {
  return "--start-time " + std::to_string(static_cast<long long>(kStart));
}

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
  EXPECT_FLOAT_EQ(Board(r.dump)["buy"]["price"].get<float>(),
                  std::stof(planes[0]["GoldCost"].get<std::string>()));
}

TEST(BoardScenario, OfflineEarningsAreClampedAndBringBoxesThatOpenIntoPlanes) {
  TempDir dir;
  GuideFinished(dir);
  json planes = Planes();
  double perSecond = Earning(planes, 1);
  auto r = scenario::Run(dir,
                         kWarmUp + "background 30\nwait 1\ndump " + File(dir, "short.json") +
                             "\n"
                             "background 3600\nwait 1\ndump " +
                             File(dir, "hour.json") +
                             "\n"
                             "send COIN_OFFLINE_ADD_ANIM\nframes 1\ndump " +
                             File(dir, "claimed.json") +
                             "\n"
                             // The boxes drop (1.6 s), wait (5 s) and open (0.4 s).
                             "wait 7\n",
                         Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json shortAbsence = Read(dir, "short.json"), hour = Read(dir, "hour.json"),
       claimed = Read(dir, "claimed.json");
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
  ASSERT_EQ(Board(r.dump)["giftQueue"].size(), 1u) << "the fourth box waits in the queue";
  EXPECT_EQ(Board(r.dump)["giftQueue"][0]["kind"], 2);
  EXPECT_GT(Board(r.dump)["giftQueue"][0]["plane"].get<int>(), 0) << "holding its plane";

  // A day away with four planes counts one hour, at the board's gold per second now.
  auto day = scenario::Run(dir, kWarmUp + "background 100000\nwait 1\n", Args());
  ASSERT_EQ(day.exitCode, 0) << day.output;
  EXPECT_DOUBLE_EQ(Board(day.dump)["offline"].get<double>(), 3600 * Board(day.dump)["earning"].get<double>());
}

// Offline earnings are measured on universal seconds: an absence across a daylight-saving change
// (the zone given through TZ, at offset +1 in winter and +2 in summer) counts its real length.
struct ZoneCase {
  const char* name;
  double change;  // the zone's change, universal time
  double away;    // seconds away; the change falls in the middle
  int offsetBefore, offsetAfter;
  double counted;  // offline seconds paid
};

class DaylightSavingScenario : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(DaylightSavingScenario, ThreePlanesBoughtThenAwayAcrossTheChange) {
  const ZoneCase& c = GetParam();
  TempDir dir;
  GuideFinished(dir);
  json planes = Planes();
  const std::string buy = "tap MainCanvas/LayerUI_50/ui_mainview(Clone)/btn_buy\n";
  std::string script = kWarmUp + buy + buy + buy;
  script += "expect game.board.slots.3.plane == 1\n";
  script += "expect utcOffset == " + std::to_string(c.offsetBefore) + "\n";
  script += "background " + std::to_string(static_cast<int>(c.away)) + "\nwait 1\n";
  script += "expect utcOffset == " + std::to_string(c.offsetAfter) + "\n";
  // The warm-up and the taps take a few seconds of the clock before the absence begins.
  const double start = c.change - c.away / 2 - 4;
  auto r = scenario::Run(dir, script, "--start-time " + std::to_string(static_cast<long long>(start)),
                         "CET-1CEST,M3.5.0,M10.5.0/3");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const double perSecond = 4 * Earning(planes, 1);  // the first plane and three bought
  EXPECT_DOUBLE_EQ(Board(r.dump)["earning"].get<double>(), perSecond);
  EXPECT_DOUBLE_EQ(Board(r.dump)["offline"].get<double>(), c.counted * perSecond);
}

INSTANTIATE_TEST_SUITE_P(Changes, DaylightSavingScenario,
                         ::testing::Values(
                             // 2027-03-28 01:00 UTC: 02:00 local becomes 03:00.
                             ZoneCase{"AnHourAcrossSpringForward", 1806195600, 3600, 3600, 7200, 3600},
                             ZoneCase{"HalfAnHourAcrossSpringForward", 1806195600, 1800, 3600, 7200, 1800},
                             // 2027-10-31 01:00 UTC: 03:00 local becomes 02:00.
                             ZoneCase{"AnHourAcrossAutumnBack", 1824944400, 3600, 7200, 3600, 3600}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(BoardScenario, MergeByDraggingThenQuitAndComeBack) {
  TempDir dir;
  GuideFinished(dir);
  json planes = Planes();
  // An hour away brings three boxes; they open into planes after their drop (1.6 s), their wait
  // (5 s) and their opening (0.4 s).
  auto first = scenario::Run(dir, kWarmUp + "background 3600\nwait 8\n", Args());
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
                             kWarmUp + "drag " + from + " " + to +
                                 "\nwait 1\n"
                                 "expect game.board.slots." +
                                 std::to_string(a) + ".plane == " + std::to_string(id + 1) +
                                 "\n"
                                 "expect game.board.slots." +
                                 std::to_string(b) +
                                 ".plane == 0\n"
                                 "expect game.board.unlockID >= " +
                                 std::to_string(id + 1) +
                                 "\n"
                                 "dump " +
                                 File(dir, "before.json") + "\nrestart\n" + kWarmUp,
                             Args());
  ASSERT_EQ(merge.exitCode, 0) << merge.output;
  json before = Read(dir, "before.json");
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Slots(merge.dump)[i]["plane"], Slots(before)[i]["plane"])
        << "slot " << i << " after the restart";
    EXPECT_EQ(Slots(merge.dump)[i]["locked"], Slots(before)[i]["locked"]) << i;
  }
  EXPECT_EQ(Board(merge.dump)["buy"], Board(before)["buy"]) << "the same prices";
  EXPECT_EQ(Board(merge.dump)["unlockID"], Board(before)["unlockID"]);
}

// A saved box holding a plane past the table would open into the last plane and unlock it.
TEST(BoardScenario, ASavedGiftBoxOfAPlanePastTheTableIsGoneAndUnlocksNothing) {
  TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"GameUnLockID", 1}},
                 {{"MergeTargets", R"([{"placeIndex":0,"id":1}])"},
                  {"MergeGifts", R"([{"placeIndex":1,"id":1,"targetID":999}])"}});
  auto r = scenario::Run(dir,
                         kWarmUp + "dump " + File(dir, "loaded.json") +
                             "\nexpect game.board.slots.1.gift == 0\n"
                             "wait 30\n"
                             "expect game.board.unlockID == 1\n",
                         Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("holds plane 999"), std::string::npos) << "the dropped box is reported";
  json loaded = Read(dir, "loaded.json");
  for (auto& s : Slots(loaded)) EXPECT_EQ(s["gift"], 0) << "no box is on the board once it is loaded";
  EXPECT_EQ(Board(r.dump)["unlockID"], 1);
  EXPECT_EQ(r.dump["game"]["state"]["unlockID"], 1);
  EXPECT_EQ(Slots(r.dump)[1]["plane"], 0) << "the box made no plane";
}

// Bought through the main screen's button, two planes merge when one is dragged onto the other; a
// plane dropped over the model becomes the battle plane; a plane dragged onto the sale zone, which
// shows while a plane is held, is sold for a third of the next plane's table price, except the best
// plane, which stays.
TEST(BoardScenario, BuyThenMergeAndSellByDragging) {
  TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
  setenv("LANGUAGE", "en", 1);
  scenario::UseEnglishTexts();
  json planes = Planes();
  const std::string main = "MainCanvas/LayerUI_50/ui_mainview(Clone)";
  const std::string buy = "tap " + main + "/btn_buy\n", sale = main + "/btn_sale";
  const std::string first = "LayerUI_70/place_1/plane_1", best = "LayerUI_70/place_0/plane_2";
  auto dump = [&](const char* name) { return scenario::DumpStep(dir, name); };
  // A new board holds plane 1 on slot 0; the first purchase takes slot 1.
  std::string script = kWarmUp + buy + dump("bought.json");
  script += "drag " + first + " LayerUI_70/place_0\nwait 0.5\n" + dump("merged.json");
  // The merge made a new best plane: its popup is closed before the board is played on.
  script += "tap MainCanvas/LayerUI_130/ui_newplaneview(Clone)/panel/btn_close\n";
  script += buy + dump("rebought.json");
  script += "drag " + first + " " + main + "/btn_select_model\n" + dump("chosen.json");
  script += "drag " + best + " " + sale + "\n" + dump("kept.json");
  script += "drag " + first + " " + sale + "\n";
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json bought = scenario::ReadJson(dir, "bought.json"), merged = scenario::ReadJson(dir, "merged.json"),
       rebought = scenario::ReadJson(dir, "rebought.json"), chosen = scenario::ReadJson(dir, "chosen.json"),
       kept = scenario::ReadJson(dir, "kept.json");
  const json& sold = r.dump;
  ASSERT_LT(sold["time"].get<double>(), planes[0]["EarningDistance"].get<double>())
      << "no plane has paid yet, so only the purchases and the sale move the gold";

  int merge = planes[0]["MergeID"];
  EXPECT_EQ(Slots(merged)[0]["plane"], merge);
  EXPECT_EQ(Slots(merged)[1]["plane"], 0);
  EXPECT_EQ(Board(merged)["unlockID"], merge) << "a new best plane";
  EXPECT_DOUBLE_EQ(Gold(merged), Gold(bought)) << "a merge is free";

  // The second purchase of plane 1 costs the first price grown by the factor of the row after its own.
  float second = static_cast<float>(std::stof(planes[0]["GoldCost"].get<std::string>()) *
                                    planes[1]["GoldDistance"].get<double>());
  EXPECT_EQ(Slots(rebought)[1]["plane"], 1);
  EXPECT_NEAR(Gold(rebought), Gold(merged) - second, 1e-3);

  // Dropped over the model, a plane becomes the battle plane and goes back to its slot.
  EXPECT_EQ(chosen["game"]["state"]["planeID"], 1);
  EXPECT_NE(scenario::DumpedObject(chosen, "LayerUI_70/Aircraft_1(Clone)"), nullptr);
  std::string oldModel = "LayerUI_70/Aircraft_" + std::to_string(merge) + "(Clone)";
  EXPECT_EQ(scenario::DumpedObject(chosen, oldModel), nullptr);
  EXPECT_EQ(Slots(chosen)[1]["plane"], 1);
  EXPECT_DOUBLE_EQ(Gold(chosen), Gold(rebought));

  EXPECT_EQ(Slots(kept)[0]["plane"], merge) << "the best plane is not sold";
  EXPECT_DOUBLE_EQ(Gold(kept), Gold(chosen));
  const json* tip = scenario::DumpedObject(kept, "MainCanvas/LayerUI_130/ui_tipview(Clone)/tip/txt_tip");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ((*tip)["text"], LanguageConfig::common_cannotsell_plane);

  double price = std::stod(planes[1]["GoldCost"].get<std::string>()) / 3;
  EXPECT_NEAR(Gold(sold), Gold(kept) + price, 1e-6);
  EXPECT_EQ(Slots(sold)[1]["plane"], 0);
  EXPECT_EQ(Slots(sold)[0]["plane"], merge);
  auto active = [&](const std::string& path) {
    const json* o = scenario::DumpedObject(sold, path);
    return o && (*o)["active"].get<bool>();
  };
  EXPECT_FALSE(active(sale)) << "the sale zone goes with the released plane";
  EXPECT_TRUE(active(main + "/btn_buy"));
}

}  // namespace
