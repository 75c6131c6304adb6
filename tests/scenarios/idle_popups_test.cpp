// The offline popup and the gold exchange, played from taps by the headless runner on the real
// assets, in English, with the test adverts (every video is watched to its end). Plane 12 alone on
// the board earns 9,080 gold a second, so one hour of its base earnings is 32,688,000 gold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "ScenarioRunner.h"
#include "core/LanguageConfig.h"
#include "core/base/GameUtils.h"
#include "engine/text/TextFormat.h"

namespace {

using nlohmann::json;
using scenario::TempDir;

constexpr double kHour = 32688000.0;
const std::string kOffline = "MainCanvas/LayerUI_100/ui_offlineview(Clone)";
const std::string kExchange = "MainCanvas/LayerUI_110/ui_goldexchange(Clone)";
const std::string kBuy = "MainCanvas/LayerUI_50/ui_mainview(Clone)/btn_buy";

double Gold(const json& dump) {
  return dump["game"]["state"]["gold"].get<double>();
}
double Diamond(const json& dump) {
  return dump["game"]["state"]["diamond"].get<double>();
}
using scenario::Active;
using scenario::Text;

class IdlePopupScenario : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("LANGUAGE", "en", 1);
    scenario::UseEnglishTexts();
  }
  // Guide done, plane 12 alone on slot 0, the player past virus level 20.
  void SeedPlane12(const std::string& gold) {
    scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"GameUnLockID", 12}, {"VenomLevelID", 20}},
                   {{"MergeTargets", R"([{"placeIndex":0,"id":12}])"}, {"GameGold", gold}});
  }
  std::string Dump(const std::string& name) { return scenario::DumpStep(dir, name); }
  json Read(const std::string& name) { return scenario::ReadJson(dir, name); }
  TempDir dir;
};

TEST_F(IdlePopupScenario, AnHourAwayOffersTheHoursEarningsAndAVideoTriplesThem) {
  SeedPlane12("0");
  std::string script = "wait 3\nbackground 3600\nwait 0.8\n" + Dump("shown.json") + "tap " + kOffline +
                       "/panel/btn_get_ads\n" + Dump("paid.json");
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json shown = Read("shown.json"), paid = Read("paid.json");
  EXPECT_DOUBLE_EQ(shown["game"]["board"]["offline"].get<double>(), kHour);
  ASSERT_TRUE(Active(shown, kOffline));
  EXPECT_EQ(Text(shown, kOffline + "/panel/gold/txt_earning"), GameUtils::DoubleToUnit3(32688000.0));
  EXPECT_NEAR(Gold(paid) - Gold(shown), 98064000.0, 1e-3);
  EXPECT_FALSE(Active(paid, kOffline)) << "a collect closes the popup";
  int boxes = 0;
  for (const auto& s : shown["game"]["board"]["slots"]) boxes += s["gift"].get<int>() != 0;
  // The board has three free slots; the fourth box waits in the gift queue as a low entry.
  EXPECT_EQ(boxes, 3);
  const json& queue = shown["game"]["board"]["giftQueue"];
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0]["kind"], 2) << "one Low entry";
}

TEST_F(IdlePopupScenario, AShortGoldBuyOpensTheExchangeWhoseTiersPayShareOfTheHour) {
  SeedPlane12("0");
  std::string script =
      "wait 3\nsend DIAMOND_UPDATE float 120\ntap " + kBuy + "\nwait 0.5\n" + Dump("open.json");
  for (int tier = 1; tier <= 4; ++tier) {
    std::string t = std::to_string(tier);
    script += "tap " + kExchange + "/panel/row_" + t + "/btn_buy" + t + "\n" + Dump("tier" + t + ".json");
  }
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json before = Read("open.json");
  ASSERT_TRUE(Active(before, kExchange)) << "the buy is short of gold past virus level 20";
  EXPECT_EQ(Text(before, kExchange + "/panel/row_1/txt_earing_1"), GameUtils::DoubleToUnit3(8172000.0));
  EXPECT_EQ(Text(before, kExchange + "/panel/row_4/txt_earing_4"), GameUtils::DoubleToUnit3(32688000.0));
  struct Tier {
    double gold;
    double diamonds;  // left after the purchase
  };
  const Tier tiers[] = {{8172000, 120}, {8172000, 100}, {16344000, 64}, {32688000, 0}};
  for (int tier = 1; tier <= 4; ++tier) {
    SCOPED_TRACE("tier " + std::to_string(tier));
    json after = Read("tier" + std::to_string(tier) + ".json");
    EXPECT_NEAR(Gold(after) - Gold(before), tiers[tier - 1].gold, 1e-3);
    EXPECT_NEAR(Diamond(after), tiers[tier - 1].diamonds, 1e-3);
    EXPECT_TRUE(Active(after, kExchange)) << "a purchase leaves the exchange open";
    before = std::move(after);
  }
}

// The speed-up bought with a video from the popup the main screen's "+" opens: earning rate 2, so
// the banner shows 18,160 a second and plane 12 pays its 9,080 x 6.1 every 3.05 s instead of 6.1 s;
// once the 150 s are over the rate is back to 1. The payouts are counted over the first 29 s only:
// from plane level 6 a timed box lands every 30 s and opens into a plane that earns too.
TEST_F(IdlePopupScenario, AVideoSpeedUpDoublesTheEarningsFor150Seconds) {
  SeedPlane12("0");
  const std::string speedUp = "MainCanvas/LayerUI_100/ui_speedupview(Clone)";
  const std::string perSecond = "MainCanvas/LayerUI_50/ui_topbannerview(Clone)/bar/txt_second_gold";
  std::string script = "wait 3\ntap MainCanvas/LayerUI_50/ui_mainview(Clone)/btn_speedup_add\nwait 0.5\n" +
                       Dump("popup.json") + "tap " + speedUp + "/panel/btn_ads\n" + Dump("bought.json") +
                       "tap " + speedUp + "/panel/btn_close\nwait 29\n" + Dump("early.json") + "wait 122\n" +
                       Dump("over.json");
  auto r = scenario::Run(dir, script, "--start-time 1800000000");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json popup = Read("popup.json"), bought = Read("bought.json"), early = Read("early.json"),
       over = Read("over.json");
  ASSERT_TRUE(Active(popup, speedUp)) << "the control opens the speed-up popup";
  EXPECT_EQ(Text(popup, speedUp + "/panel/txt_time"), "00:00");
  EXPECT_FLOAT_EQ(bought["game"]["state"]["speedUpRate"].get<float>(), 2.0f);
  EXPECT_EQ(Text(bought, speedUp + "/panel/txt_time"), "02:30");
  EXPECT_EQ(Text(bought, perSecond),
            engine::Format(LanguageConfig::topbanner_second, GameUtils::DoubleToUnit3(18160.0)));
  // 29 s at rate 2: nine payouts of 9,080 x 6.1 (the tenth is due at 30.5 s).
  EXPECT_NEAR(Gold(early) - Gold(bought), 9 * 55388.0, 1.0);
  EXPECT_FLOAT_EQ(over["game"]["state"]["speedUpRate"].get<float>(), 1.0f);
  EXPECT_DOUBLE_EQ(over["game"]["state"]["speedupTime"].get<double>(), 0.0);
  // The banner follows the end of the speed-up at once: it shows the earnings at rate 1 of the
  // planes now on the board (plane 12 and those the timed boxes brought).
  EXPECT_EQ(Text(over, perSecond),
            engine::Format(LanguageConfig::topbanner_second,
                           GameUtils::DoubleToUnit3(over["game"]["board"]["banner"].get<double>())));
}

}  // namespace
