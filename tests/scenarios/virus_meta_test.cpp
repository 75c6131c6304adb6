// The try-out offer before a virus battle and the virus map with its rewards, through the headless
// runner on the real assets, in English, with test adverts (every video ready and watched at once)
// and analytics written to the data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"

namespace {

const char* kTestAdverts = R"({"adAppKey": "k", "adAppSecret": "s", "adVideo": "v1", "adVideo2": "v2",
  "adInterstitial": "i1", "analyticsKey": "a", "adTest": true})";

constexpr const char* kMap = "MainCanvas/LayerUI_90/ui_virusMapView(Clone)/panel/virus_parent/";
constexpr const char* kPopup = "MainCanvas/LayerUI_100/ui_mapRewardview(Clone)/panel/";

// The script under tests/scenarios/virus_meta/, each DUMP_NAME line a dump to NAME in `dir`.
std::string Script(const scenario::TempDir& dir, const std::string& file) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/scenarios/virus_meta/" + file);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string out, line;
  while (std::getline(ss, line))
    out += line.rfind("DUMP_", 0) == 0 ? scenario::DumpStep(dir, line.substr(5)) : line + "\n";
  return out;
}

void Prepare(const scenario::TempDir& dir) {
  std::ofstream(dir.path() / "settings.json") << kTestAdverts;
  setenv("LANGUAGE", "en", 1);
}

// The analytics events of the run whose names start with one of `prefixes`, in order.
std::vector<std::string> Events(const scenario::TempDir& dir, const std::vector<std::string>& prefixes) {
  std::vector<std::string> out;
  std::ifstream in(dir.path() / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object()) continue;
    std::string name = j.value("event", "");
    for (const auto& p : prefixes)
      if (name.rfind(p, 0) == 0) {
        out.push_back(name);
        break;
      }
  }
  return out;
}

float Width(const nlohmann::json& dump, const std::string& path) {
  const nlohmann::json* o = scenario::DumpedObject(dump, path);
  return o && o->contains("width") ? (*o)["width"].get<float>() : -1.0f;
}

// The seed with which level 4's first draw offers the weapon (a draw below the 20 % of a won last
// battle).
constexpr const char* kWeaponOfferSeed = "--seed 13";

TEST(TryOutScenario, TheFirstWeaponOfferIsFreeThenItCostsAVideoOrIsDeclined) {
  scenario::TempDir dir;
  // Level 4, with weapon 0 equipped.
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"VenomLevelID", 3}, {"CurWeaponID", 0}});
  Prepare(dir);
  auto r = scenario::Run(dir, Script(dir, "tryout_weapon.script"),
                         std::string("--start-time 1800000000 ") + kWeaponOfferSeed);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  nlohmann::json taken = scenario::ReadJson(dir, "TAKEN");
  ASSERT_FALSE(taken.is_discarded() || taken.is_null());
  const auto& state = taken["game"]["state"];
  int weapon = state["TempWeaponID"].get<int>();
  EXPECT_GE(weapon, 0);
  EXPECT_EQ(state["CurMaxWeapon"].get<int>(), weapon);
  EXPECT_EQ(taken["game"]["battle"]["player"]["sideWeapon"].get<int>(), weapon)
      << "the battle goes on with the offered weapon";
  // The free use is no video: it reports the offer and the free use, and nothing of a video.
  EXPECT_EQ(Events(dir, {"TryOut", "ShowVedio"}),
            (std::vector<std::string>{"TryOutWeaponShow", "TryOutWeaponFree", "TryOutWeaponShow"}));
  EXPECT_EQ(r.dump["game"]["state"]["FirstUseMax"].get<int>(), 1);
  EXPECT_NE(weapon, 0) << "the offer is another weapon than the one equipped";
  EXPECT_EQ(r.dump["game"]["battle"]["player"]["sideWeapon"].get<int>(), 0) << "declined: the own weapon";
}

TEST(VirusMapScenario, TheFirstLevelsKillsFillTheCommonVirusBarAndItsStepsPay) {
  scenario::TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
  Prepare(dir);
  // Seed 10: the plane survives the first level and wins it with 15 common kills.
  auto r = scenario::Run(dir, Script(dir, "map.script"), "--start-time 1800000000 --seed 10");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  nlohmann::json map = scenario::ReadJson(dir, "MAP");
  nlohmann::json popup = scenario::ReadJson(dir, "POPUP");
  ASSERT_FALSE(map.is_discarded() || map.is_null());
  ASSERT_FALSE(popup.is_discarded() || popup.is_null());
  std::string entry = std::string(kMap) + "virus_0/";
  float bg = Width(map, entry + "img_barBg");
  EXPECT_FLOAT_EQ(bg, 254);
  EXPECT_FLOAT_EQ(Width(map, entry + "img_barBg/img_progressBar"), 0.3f * bg) << "15 of 50";
  EXPECT_FALSE(scenario::Active(map, entry + "obj_diamondAnim"));
  EXPECT_EQ(scenario::Text(map, entry + "txt_venomName"), "Common virus");
  EXPECT_FLOAT_EQ(Width(popup, std::string(kPopup) + "imgBg3/bar/imgProgressBar"), 0.3f * 324);
  EXPECT_EQ(scenario::Text(popup, std::string(kPopup) + "imgBg3/txtKillCount"), "Destroyed (15/50)");
  EXPECT_TRUE(scenario::Active(popup, std::string(kPopup) + "virus/ui_Venom0"));

  // The same game with 50 common kills and 20 of the healer.
  scenario::Seed(dir, {{"MapKillCount0", 50}, {"MapKillCount1", 20}, {"MapKillType1", 1}});
  auto claim = scenario::Run(dir, Script(dir, "map_claim.script"), "--start-time 1800100000");
  ASSERT_EQ(claim.exitCode, 0) << claim.output;
  nlohmann::json before = scenario::ReadJson(dir, "BEFORE");
  nlohmann::json claimed = scenario::ReadJson(dir, "CLAIMED");
  nlohmann::json after = scenario::ReadJson(dir, "MAP_AFTER");
  nlohmann::json video = scenario::ReadJson(dir, "VIDEO");
  ASSERT_FALSE(before.is_discarded() || before.is_null());
  ASSERT_FALSE(claimed.is_discarded() || claimed.is_null());
  ASSERT_FALSE(after.is_discarded() || after.is_null());
  ASSERT_FALSE(video.is_discarded() || video.is_null());
  EXPECT_TRUE(scenario::Active(before, entry + "obj_diamondAnim")) << "the step is reached";
  EXPECT_FLOAT_EQ(Width(before, entry + "img_barBg/img_progressBar"), bg);
  double d0 = before["game"]["state"]["diamond"].get<double>();
  EXPECT_DOUBLE_EQ(claimed["game"]["state"]["diamond"].get<double>(), d0 + 5) << "free";
  EXPECT_EQ(scenario::Text(claimed, std::string(kPopup) + "imgBg3/txtKillCount"), "Destroyed (50/150)");
  EXPECT_FLOAT_EQ(Width(claimed, std::string(kPopup) + "imgBg3/bar/imgProgressBar"), 50.0f / 150.0f * 324);
  EXPECT_FALSE(scenario::Active(after, entry + "obj_diamondAnim")) << "the next step is not reached";
  EXPECT_FLOAT_EQ(Width(after, entry + "img_barBg/img_progressBar"), 50.0f / 150.0f * bg);
  EXPECT_DOUBLE_EQ(video["game"]["state"]["diamond"].get<double>(), d0 + 10) << "the healer's 5 by video";
  EXPECT_EQ(Events(dir, {"MapVenom", "ShowVedio"}),
            (std::vector<std::string>{"MapVenomReward", "MapVenomRewardVideo", "ShowVedio"}));
}

}  // namespace
