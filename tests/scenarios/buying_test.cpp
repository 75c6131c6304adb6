// Buying planes with the main screen's buy button, played from taps by the headless runner on the
// real assets, in English. What each tap should cost, where the plane should stand and what the
// labels should read is worked out here from the shipped plane table, the board's price rule and
// the game's own number texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "core/LanguageConfig.h"
#include "core/base/GameUtils.h"
#include "engine/text/TextFormat.h"

namespace {

using nlohmann::json;
using scenario::TempDir;

const std::string kMain = "MainCanvas/LayerUI_50/ui_mainview(Clone)";
const std::string kBuy = kMain + "/btn_buy";
const std::string kPrice = kBuy + "/txt_price";
const std::string kBanner = "MainCanvas/LayerUI_50/ui_topbannerview(Clone)/bar";
const std::string kBannerGold = kBanner + "/gold/txt_gold";
const std::string kBannerPerSecond = kBanner + "/txt_second_gold";
const std::string kTip = "MainCanvas/LayerUI_130/ui_tipview(Clone)/tip";

// The main scene is up, its board built, well inside the first plane's first earning interval.
const std::string kWarmUp = "wait 3\n";

double Gold(const json& dump) {
  return dump["game"]["state"]["gold"].get<double>();
}
const json& Board(const json& dump) {
  return dump["game"]["board"];
}
std::vector<int> Planes(const json& dump) {
  std::vector<int> out;
  for (const auto& s : Board(dump)["slots"]) out.push_back(s["plane"].get<int>());
  return out;
}
// The first unlocked slot without a plane or a box, or -1.
int FirstFree(const json& dump) {
  for (const auto& s : Board(dump)["slots"])
    if (!s["locked"].get<bool>() && s["plane"] == 0 && s["gift"] == 0) return s["index"].get<int>();
  return -1;
}
using scenario::Active;
using scenario::Text;
// How often `name` was sent after `before` was dumped, up to `after`.
int SentBetween(const json& before, const json& after, const std::string& name) {
  const json& all = after["game"]["notifications"];
  int count = 0;
  for (std::size_t i = before["game"]["notifications"].size(); i < all.size(); ++i) count += all[i] == name;
  return count;
}

std::string Args() {
  return "--start-time 1800000000";
}

class BuyingScenario : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("LANGUAGE", "en", 1);
    scenario::UseEnglishTexts();
  }
  json planes = scenario::ShippedTable("MergeTarget");
  // Plane 1's price in the table, and its growth per purchase: the factor of the row after its own.
  float basePrice = GameUtils::UnitToFloat(planes[0]["GoldCost"].get<std::string>());
  double growth = planes[1]["GoldDistance"].get<double>();
  double earning = std::stod(planes[0]["Earning"].get<std::string>());  // gold a second
  // No plane pays before its first interval has passed since it stood on the board.
  double firstPayout = planes[0]["EarningDistance"].get<double>();
};

TEST_F(BuyingScenario, EachTapChargesThePriceAndPlacesAPlaneUntilTheBoardIsFull) {
  TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});  // the guide over: every tap reaches the button
  constexpr int kTaps = 6;                             // more than a new board has free slots
  std::string script = kWarmUp + scenario::DumpStep(dir, "start.json");
  for (int i = 0; i < kTaps; ++i)
    script += "tap " + kBuy + "\n" + scenario::DumpStep(dir, "tap" + std::to_string(i) + ".json");
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;

  json before = scenario::ReadJson(dir, "start.json");
  ASSERT_EQ(Board(before)["unlockID"], 1) << "a new game, whose only plane for gold is plane 1";
  EXPECT_EQ(Text(before, kPrice), GameUtils::FloatToUnit(basePrice)) << "a new game has no scene discount";
  float price = basePrice;
  int bought = 0;
  for (int i = 0; i < kTaps; ++i) {
    SCOPED_TRACE("tap " + std::to_string(i));
    json after = scenario::ReadJson(dir, "tap" + std::to_string(i) + ".json");
    ASSERT_LT(after["time"].get<double>(), firstPayout) << "a payout would blur the balance";
    int slot = FirstFree(before);
    if (slot >= 0) {
      ++bought;
      EXPECT_NEAR(Gold(after), Gold(before) - price, 1e-3);
      EXPECT_EQ(SentBetween(before, after, "GOLD_UPDATE"), 1);
      std::vector<int> expected = Planes(before);
      expected[static_cast<std::size_t>(slot)] = 1;
      EXPECT_EQ(Planes(after), expected) << "the plane stands on the first free slot";
      price = static_cast<float>(price * growth);
      EXPECT_EQ(Board(after)["buy"]["id"], 1);
      EXPECT_FLOAT_EQ(Board(after)["buy"]["price"].get<float>(), price);
      EXPECT_EQ(Text(after, kPrice), GameUtils::FloatToUnit(price));
    } else {
      EXPECT_DOUBLE_EQ(Gold(after), Gold(before)) << "a full board charges nothing";
      EXPECT_EQ(SentBetween(before, after, "GOLD_UPDATE"), 0);
      EXPECT_EQ(Planes(after), Planes(before));
      EXPECT_TRUE(Active(after, kTip));
      EXPECT_EQ(Text(after, kTip + "/txt_tip"), LanguageConfig::common_notEnoughPlace);
      EXPECT_EQ(Text(after, kPrice), GameUtils::FloatToUnit(price));
    }
    EXPECT_EQ(Text(after, kBannerGold), GameUtils::DoubleToUnit3(Gold(after)));
    int onBoard = 0;
    for (int id : Planes(after)) onBoard += id == 1;
    EXPECT_EQ(Text(after, kBannerPerSecond),
              engine::Format(LanguageConfig::topbanner_second, GameUtils::DoubleToUnit3(onBoard * earning)));
    before = std::move(after);
  }
  EXPECT_EQ(bought, 3) << "six slots, two of them locked, one holding the first plane";
  EXPECT_TRUE(Board(before)["full"].get<bool>());
}

enum class Outcome { Bought, Toast, Exchange };

struct BalanceCase {
  const char* name;
  int venomLevelID;  // the shown level is one more
  float missing;     // gold short of plane 1's price
  Outcome outcome;
};

class GoldAgainstThePrice : public BuyingScenario, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(GoldAgainstThePrice, BuysOnlyWhenThePriceIsCovered) {
  const BalanceCase& k = GetParam();
  TempDir dir;
  double balance = basePrice - k.missing;
  scenario::Seed(dir, {{"VenomLevelID", k.venomLevelID}, {"PlayerNewGuideIndex", -1}},
                 {{"GameGold", std::to_string(balance)}});
  auto r = scenario::Run(dir, kWarmUp + scenario::DumpStep(dir, "start.json") + "tap " + kBuy + "\n", Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json before = scenario::ReadJson(dir, "start.json");
  const json& after = r.dump;
  ASSERT_LT(after["time"].get<double>(), firstPayout);
  ASSERT_DOUBLE_EQ(Gold(before), balance);

  bool bought = k.outcome == Outcome::Bought, exchange = k.outcome == Outcome::Exchange;
  EXPECT_NEAR(Gold(after), bought ? 0.0 : balance, 1e-9);
  EXPECT_EQ(SentBetween(before, after, "GOLD_UPDATE"), bought ? 1 : 0);
  std::vector<int> planes = Planes(before);
  if (bought) planes[static_cast<std::size_t>(FirstFree(before))] = 1;
  EXPECT_EQ(Planes(after), planes);
  float price = bought ? static_cast<float>(basePrice * growth) : basePrice;
  EXPECT_FLOAT_EQ(Board(after)["buy"]["price"].get<float>(), price);
  EXPECT_EQ(Text(after, kPrice), GameUtils::FloatToUnit(price));

  // Short of gold: past its opening level the gold exchange, else the toast.
  EXPECT_EQ(SentBetween(before, after, "Gold_Exchange_VIEW_INIT"), exchange ? 1 : 0);
  bool exchangeShown = false;
  for (const auto& screen : after["game"]["screens"])
    if (screen["name"] == "GoldExchangeView") exchangeShown = screen["shown"].get<bool>();
  EXPECT_EQ(exchangeShown, exchange);
  bool exchangeOnScreen = false;
  for (const auto& o : after["objects"]) {
    const std::string path = o["path"];
    // Above the shop and the other popups.
    if (path == "MainCanvas/LayerUI_110/ui_goldexchange(Clone)") exchangeOnScreen = o["active"].get<bool>();
  }
  EXPECT_EQ(exchangeOnScreen, exchange);
  EXPECT_EQ(Active(after, kTip), k.outcome == Outcome::Toast);
  if (k.outcome == Outcome::Toast) {
    EXPECT_EQ(Text(after, kTip + "/txt_tip"), LanguageConfig::common_notEnoughgold);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Balances, GoldAgainstThePrice,
    ::testing::Values(BalanceCase{"ShortAtLevelTwentyTheToastSaysSo", 19, 0.5f, Outcome::Toast},
                      BalanceCase{"ShortPastLevelTwentyTheGoldExchangeOpens", 20, 0.5f, Outcome::Exchange},
                      BalanceCase{"ExactlyThePriceBuys", 20, 0.0f, Outcome::Bought}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
