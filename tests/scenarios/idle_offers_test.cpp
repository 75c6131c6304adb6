// The roads by which a plane or a boost reaches the board, played from taps by the headless runner
// on the real assets, in English, with the test adverts (every video is watched to its end): the
// plane shop and the plane-up offer, the supply crate opened through its popup, the speed-up with an
// airdrop boost and a scene bought in the scene shop, and an auto-merge run to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "ScenarioRunner.h"
#include "core/base/GameUtils.h"

namespace {

using nlohmann::json;
using scenario::Active;
using scenario::TempDir;
using scenario::Text;

constexpr long long kStart = 1'800'000'000;
const std::string kMain = "MainCanvas/LayerUI_50/ui_mainview(Clone)";
const std::string kShop = "MainCanvas/LayerUI_100/ui_shopview(Clone)";
const std::string kPlaneUp = "MainCanvas/LayerUI_110/ui_planeupview(Clone)";
const std::string kCrate = "MainCanvas/LayerUI_100/ui_supplycrateview(Clone)";
const std::string kAirdrop = "MainCanvas/LayerUI_60/ui_airdrop(Clone)";
const std::string kAirdropView = "MainCanvas/LayerUI_100/ui_airdropview(Clone)";
const std::string kScenes = "MainCanvas/LayerUI_100/ui_sceneview(Clone)";
const std::string kSpeedUp = "MainCanvas/LayerUI_100/ui_speedupview(Clone)";
const std::string kAutoMerge = "MainCanvas/LayerUI_100/ui_autoMergeview(Clone)";

// A seed whose first airdrop draws the earning boost.
constexpr int kAirdropSeed = 1;

std::string Args(int seed = 1) {
  return "--start-time " + std::to_string(kStart) + " --seed " + std::to_string(seed);
}
const json& Board(const json& dump) {
  return dump["game"]["board"];
}
const json& State(const json& dump) {
  return dump["game"]["state"];
}
// The plane each slot's gift box holds (0: no box there).
std::vector<int> Boxes(const json& dump) {
  std::vector<int> out;
  for (const auto& s : Board(dump)["slots"]) out.push_back(s["gift"].get<int>());
  return out;
}
int Count(const std::vector<int>& v, int x) {
  return static_cast<int>(std::count(v.begin(), v.end(), x));
}
std::string FourPlanesOne() {
  json list = json::array();
  for (int i = 0; i < 4; ++i) list.push_back({{"placeIndex", i}, {"id", 1}});
  return list.dump();
}

class IdleOfferScenario : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("LANGUAGE", "en", 1);
    scenario::UseEnglishTexts();
  }
  std::string Dump(const std::string& name) { return scenario::DumpStep(dir, name); }
  json Read(const std::string& name) { return scenario::ReadJson(dir, name); }
  TempDir dir;
};

// Plane 3 bought three times from the shop with plane 12 the best: each price is the float of the
// last times 1.0745 (the growth of the next row); the second or, failing its draw, the third
// purchase becomes the plane-up offer, free the first time, whose claim places plane 7
// (min(3 + 4, 12 - 2)). The other purchases place boxes of plane 3, which open 5 s after their drop.
TEST_F(IdleOfferScenario, ShopPricesGrowAndOnePurchaseBecomesTheFreePlaneUpOffer) {
  const std::string row = kShop + "/panel/plane_page/viewport/content/ui_shopview_item_3";
  const std::string buy = "tap " + row + "/btn_buy_gold\nwait 0.1\n";
  const std::string claim = "tap " + kPlaneUp + "/panel/btn_ads\nwait 0.1\n";
  auto seed = [](const TempDir& d) {
    scenario::Seed(d, {{"PlayerNewGuideIndex", -1}, {"GameUnLockID", 12}},
                   {{"MergeTargets", R"([{"placeIndex":0,"id":12}])"}, {"GameGold", "5000"}});
  };
  auto start = [&](const TempDir& d) {
    // The shop opens on the best rows; two drags down bring row 3 into view.
    const std::string content = kShop + "/panel/plane_page/viewport/content/ui_shopview_item_";
    return "wait 3\ntap " + kMain + "/btn_shop\nwait 0.5\ndrag " + content + "9/txt_name " + kMain +
           "/btn_buy\nwait 1\ndrag " + content + "6/txt_name " + kMain + "/btn_buy\nwait 1\n" +
           scenario::DumpStep(d, "open.json") + buy + scenario::DumpStep(d, "buy1.json") + buy +
           scenario::DumpStep(d, "buy2.json");
  };
  // Which purchase draws the offer is the seed's: a first run finds out, the second plays it out.
  TempDir probeDir;
  seed(probeDir);
  auto probe = scenario::Run(probeDir, start(probeDir), Args());
  ASSERT_EQ(probe.exitCode, 0) << probe.output;
  bool second = Active(scenario::ReadJson(probeDir, "buy2.json"), kPlaneUp);
  seed(dir);
  std::string script = start(dir) +
                       (second ? claim + Dump("claimed.json") + buy : buy + Dump("buy3.json") + claim) +
                       Dump("end.json") + "wait 7\n" + Dump("opened.json");
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;

  float price1 = 552.0f, price2 = static_cast<float>(price1 * 1.0745),
        price3 = static_cast<float>(price2 * 1.0745);
  const std::string priceText = row + "/btn_buy_gold/txt_price";
  EXPECT_EQ(Text(Read("open.json"), priceText), GameUtils::FloatToUnit(price1));
  EXPECT_EQ(Text(Read("buy1.json"), priceText), GameUtils::FloatToUnit(price2));
  EXPECT_EQ(Text(Read("buy2.json"), priceText), GameUtils::FloatToUnit(price3));
  EXPECT_FALSE(Active(Read("buy1.json"), kPlaneUp)) << "the first purchase never offers";
  if (!second) {
    EXPECT_TRUE(Active(Read("buy3.json"), kPlaneUp)) << "the third offers when the second did not";
  }

  json end = Read("end.json");
  EXPECT_FALSE(Active(end, kPlaneUp));
  EXPECT_FALSE(State(end)["IsPlaneLveleUpFree"].get<bool>()) << "the free offer is spent";
  std::vector<int> boxes = Boxes(end);
  EXPECT_EQ(Count(boxes, 7), 1) << "the claimed offer";
  EXPECT_EQ(Count(boxes, 3), 2) << "the other two purchases";
  // Every purchase was paid; plane 12's payouts of 9,080 x 6.1 come on top.
  double spent = 5000.0 - State(end)["gold"].get<double>();
  double payouts = std::round((double(price1) + price2 + price3 - spent) / 55388.0);
  EXPECT_NEAR(spent + payouts * 55388.0, double(price1) + price2 + price3, 0.01);
  json opened = Read("opened.json");
  std::vector<int> planes;
  for (const auto& s : Board(opened)["slots"]) planes.push_back(s["plane"].get<int>());
  EXPECT_EQ(Count(planes, 3), 2);
  EXPECT_EQ(Count(planes, 7), 1);
  EXPECT_EQ(Count(Boxes(opened), 3) + Count(Boxes(opened), 7), 0) << "every box has opened";
}

// Plane level 6, one plane on slot 0: 30 s after the board starts the crate and the common box
// take two free slots; the crate, opened through its popup with a video, leaves its own slot and the
// last free one to two special boxes and queues the other two as supply entries holding their planes,
// which a restart brings back.
TEST_F(IdleOfferScenario, TheCrateOpenedThroughItsPopupFillsTwoSlotsAndQueuesTwoThatSurviveARestart) {
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"GameUnLockID", 6}},
                 {{"MergeTargets", R"([{"placeIndex":0,"id":1}])"}});
  const std::string crate = "LayerUI_70/place_1/gift_3";
  std::string script = "wait 35\n" + Dump("crate.json") + "tap " + crate + "\nwait 0.5\n" +
                       Dump("popup.json") + "tap " + kCrate + "/panel/btn_ads\nwait 0.2\n" +
                       Dump("opened.json") + "restart\nwait 3\n";
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json before = Read("crate.json"), popup = Read("popup.json"), opened = Read("opened.json");
  ASSERT_NE(scenario::DumpedObject(before, crate), nullptr) << "the crate stands on slot 1";
  EXPECT_TRUE(Active(popup, kCrate));
  EXPECT_FALSE(Active(opened, kCrate));
  EXPECT_EQ(scenario::DumpedObject(opened, crate), nullptr) << "the crate is gone";
  int special = 0;
  for (const auto& o : opened["objects"]) {
    const std::string path = o["path"];
    special += path.rfind("LayerUI_70/place_", 0) == 0 && path.size() > 7 &&
               path.compare(path.size() - 7, 7, "/gift_1") == 0;
  }
  EXPECT_EQ(special, 2) << "the crate's slot and the one left free";
  const json& queue = Board(opened)["giftQueue"];
  ASSERT_EQ(queue.size(), 2u) << queue;
  for (const auto& e : queue) {
    EXPECT_EQ(e["kind"], 5) << "supply entries";
    EXPECT_GE(e["plane"].get<int>(), 1) << "each holding its plane";
  }
  EXPECT_EQ(Board(r.dump)["giftQueue"], queue) << "the queue came back after the restart";
}

// Plane 12 alone (B = 9,080 a second): a video speed-up doubles the rate; the first airdrop, free,
// draws the earning boost (kind 1: +500 % for 150 s), so the banner is B x 2 x 6; scene 2 bought in
// the scene shop adds its +10 % for good (the seeded free scenes add nothing): B x 2 x 6.1 taken as
// a float. Once the speed-up and the boost have run out, the rate is 1 and only the scene is left.
// The first airdrop flies 15 s after the login; it is tapped a few seconds into its flight.
TEST_F(IdleOfferScenario, SpeedUpAirdropBoostAndABoughtSceneMakeTheBanner) {
  scenario::Seed(dir,
                 {{"PlayerNewGuideIndex", -1},
                  {"GameUnLockID", 12},
                  {"BoughtSceneIDs0", 1},
                  {"BoughtSceneIDs1", 4},
                  {"BoughtSceneIDsCount", 2}},
                 {{"MergeTargets", R"([{"placeIndex":0,"id":12}])"}, {"GameGold", "0"}});
  std::string script =
      "wait 3\nsend DIAMOND_UPDATE float 120\ntap " + kMain + "/btn_speedup_add\nwait 0.5\ntap " + kSpeedUp +
      "/panel/btn_ads\ntap " + kSpeedUp + "/panel/btn_close\nwait 0.5\n" + Dump("speed.json") +
      "wait 15\ntap " + kAirdrop + "/btn_open\nwait 0.5\n" + Dump("drop.json") + "tap " + kAirdropView +
      "/panel/btn_free\nwait 0.5\n" + Dump("boosted.json") + "tap " + kMain + "/btn_storage\nwait 0.5\ntap " +
      kMain + "/storage/btn_scene\nwait 0.8\ntap " + kScenes + "/panel/btn_buy\nwait 0.2\n" +
      Dump("scene.json") + "wait 160\n" + Dump("over.json");
  auto r = scenario::Run(dir, script, Args(kAirdropSeed));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json speed = Read("speed.json"), drop = Read("drop.json"), boosted = Read("boosted.json"),
       scene = Read("scene.json"), over = Read("over.json");
  auto base = [](const json& d) { return Board(d)["earning"].get<double>(); };
  ASSERT_DOUBLE_EQ(base(speed), 9080.0);
  EXPECT_FLOAT_EQ(State(speed)["speedUpRate"].get<float>(), 2.0f);
  EXPECT_NEAR(Board(speed)["banner"].get<double>(), 18160.0, 0.01);
  ASSERT_TRUE(Active(drop, kAirdropView));
  ASSERT_EQ(Board(drop)["airdrop"]["kind"], 1) << "the seed draws the earning boost";
  EXPECT_NEAR(Board(boosted)["buff"].get<double>(), 6.0, 1e-12);
  EXPECT_NEAR(Board(boosted)["banner"].get<double>(), base(boosted) * 2 * 6, 0.01);
  EXPECT_FALSE(Active(scene, kAirdropView));
  EXPECT_NEAR(Board(scene)["buff"].get<double>(), 6.1, 1e-12);
  EXPECT_NEAR(Board(scene)["banner"].get<double>(), base(scene) * 2 * static_cast<float>(6.1), 0.01);
  EXPECT_NEAR(State(scene)["diamond"].get<double>(), 20.0, 1e-9) << "scene 2 costs 100";
  EXPECT_FLOAT_EQ(State(over)["speedUpRate"].get<float>(), 1.0f);
  EXPECT_NEAR(Board(over)["buff"].get<double>(), 1.1, 1e-12);
  EXPECT_NEAR(Board(over)["banner"].get<double>(), base(over) * static_cast<float>(1.1), 0.01);
}

// Plane level 9 with four planes 1: the free first run lasts 120 s; it merges the lowest pair first,
// 1.7 s after the start, then every 0.7 s: plane 2 on slot 0, plane 2 on slot 2, plane 3 on slot 0.
// 200 s later and a restart, the run has ended; the next run, for a video, lasts 600 s.
TEST_F(IdleOfferScenario, AFreeAutoMergeRunMergesOnItsRhythmEndsWhileAwayAndTheNextLastsTenMinutes) {
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"GameUnLockID", 9}, {"GameCurPlaneID", 9}},
                 {{"MergeTargets", FourPlanesOne()}});
  std::string script =
      "wait 3\ntap " + kMain + "/auto_merge/btn_auto_merge\nwait 0.5\n" + Dump("popup.json") + "tap " +
      kAutoMerge + "/panel/btn_free\n" + Dump("started.json") + "wait 1.6\n" + Dump("t1.6.json") +
      "wait 0.4\n" + Dump("t2.0.json") + "wait 0.7\n" + Dump("t2.7.json") + "wait 0.7\n" + Dump("t3.4.json") +
      "clock +200\nrestart\nwait 5\n" + Dump("ended.json") + "tap " + kMain +
      "/auto_merge/btn_auto_merge\nwait 0.5\ntap " + kAutoMerge + "/panel/btn_ads\nwait 0.2\n";
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto planes = [&](const std::string& name) {
    std::vector<int> out;
    json dump = Read(name);
    for (const auto& s : Board(dump)["slots"]) out.push_back(s["plane"].get<int>());
    out.resize(4);
    return out;
  };
  ASSERT_TRUE(Active(Read("popup.json"), kAutoMerge));
  EXPECT_TRUE(Active(Read("popup.json"), kAutoMerge + "/panel/btn_free")) << "the first run is free";
  json started = Read("started.json");
  EXPECT_EQ(Board(started)["autoMerge"]["secondsLeft"], 120);
  EXPECT_EQ(Board(started)["autoMerge"]["times"], 1);
  EXPECT_EQ(planes("t1.6.json"), (std::vector<int>{1, 1, 1, 1})) << "nothing before 1.7 s";
  EXPECT_EQ(planes("t2.0.json"), (std::vector<int>{2, 0, 1, 1}));
  EXPECT_EQ(planes("t2.7.json"), (std::vector<int>{2, 0, 2, 0}));
  EXPECT_EQ(planes("t3.4.json"), (std::vector<int>{3, 0, 0, 0}));
  json ended = Read("ended.json");
  EXPECT_EQ(Board(ended)["autoMerge"]["secondsLeft"], 0);
  EXPECT_FALSE(Board(ended)["autoMerge"]["running"].get<bool>());
  EXPECT_EQ(State(ended)["MergeAutoTime"], 0);
  bool told = false;
  for (const auto& n : ended["game"]["notifications"]) told |= n == "UPDATE_AUTO_MERGE_TIME";
  EXPECT_TRUE(told) << "the main screen is told the run has ended";
  EXPECT_EQ(Board(r.dump)["autoMerge"]["secondsLeft"], 600);
  EXPECT_EQ(Board(r.dump)["autoMerge"]["times"], 2);
}

}  // namespace
