// The daily popups played from taps by the headless runner on the shipped assets, with the test
// adverts (every video is ready and watched to its end), from 2027-01-15 08:00 universal time on a
// fresh board (2 gold a second): the sign-in, the daily tasks, the luck wheel and the diamond shop.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "ScenarioRunner.h"

namespace {

using nlohmann::json;
using scenario::TempDir;

// Seconds since the epoch, 28800 past a midnight in universal time, so offsets read as clock
// times: +27000 is 15:30 the same day and +75600 is 05:00 the next.
constexpr long long kStart = 1'800'000'000;
// kSignIn and kShop already end in /panel. kTasks and kLuck stop at the view itself, because the
// tests also reach children beside the panel, such as ad_panel; a path built on those two has to
// name its own next level.
const std::string kMain = "MainCanvas/LayerUI_50/ui_mainview(Clone)";
const std::string kSignIn = "MainCanvas/LayerUI_100/ui_signinview(Clone)/panel";
const std::string kTasks = "MainCanvas/LayerUI_100/ui_dailytaskview(Clone)";
const std::string kLuck = "MainCanvas/LayerUI_100/ui_luckdrawview(Clone)";
const std::string kShop = "MainCanvas/LayerUI_100/ui_purchaseview(Clone)/panel";

// Pins the game's clock to kStart, so day borders and countdowns fall at the same point in every
// run whatever the machine's date is.
std::string Args() {
  return "--start-time " + std::to_string(kStart);
}
// A balance at the moment of one dump. The tests compare two dumps and check the difference, so
// the starting amount does not matter, but board income earned between them does.
double Gold(const json& d) {
  return d["game"]["state"]["gold"].get<double>();
}
double Diamond(const json& d) {
  return d["game"]["state"]["diamond"].get<double>();
}
// The reference points into d, so a temporary dump may be passed only when the result is used
// within the same expression. On a const json, operator[] does not add a missing key, so the path
// has to exist in the dump.
const json& Daily(const json& d) {
  return d["game"]["daily"];
}
// Boxes on the board and in its queue.
int Boxes(const json& d) {
  int n = static_cast<int>(d["game"]["board"]["giftQueue"].size());
  // A slot counts as one box whatever its non-zero gift number is: a queue of 2 and slots with
  // gifts 0, 3, 0, 1 give 4.
  for (const auto& slot : d["game"]["board"]["slots"]) n += slot["gift"].get<int>() != 0;
  return n;
}

// A test builds one script string, runs it once and then inspects the dumps. Dump() just returns
// the script step that will write the file, so Read() works only after scenario::Run has played
// that step. Every test gets its own TempDir, so no save carries over from one to the next.
class DailyPopupScenario : public ::testing::Test {
 protected:
  // Runs before the test body, so the seed is in the save before the game first starts. Tests that
  // need further saved values use plain TEST and seed a directory of their own.
  void SetUp() override { scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}}); }
  std::string Dump(const std::string& name) { return scenario::DumpStep(dir, name); }
  json Read(const std::string& name) { return scenario::ReadJson(dir, name); }
  TempDir dir;
};

// Plays eight days in one session, moving the clock by 86400 s between claims. Rewards are read as
// differences between neighbouring dumps, so a dump has to follow each claim whose payment is
// checked.
TEST_F(DailyPopupScenario, OneClaimADayFourThenTwelveByVideoAndTheEighthPaysFourAgain) {
  // The dots are first checked a second after the loading scene.
  std::string script = "wait 4\ntap " + kMain + "/btn_signin\nwait 0.5\n" + Dump("open.json") + "tap " +
                       kSignIn + "/btn_get\nwait 2\n" + Dump("day1.json") + "tap " + kSignIn +
                       "/btn_close\nclock +86400\n" + "tap " + kMain + "/btn_signin\nwait 0.5\ntap " +
                       kSignIn + "/btn_ads\nwait 2\n" + Dump("day2.json");
  // The previous day's popup is still open when a round begins, so it is closed before the clock
  // moves and then opened afresh on the new day. Days 3 to 8 use the plain claim; day 2 above is
  // the one taken by video.
  for (int day = 3; day <= 8; ++day)
    script += "tap " + kSignIn + "/btn_close\nclock +86400\ntap " + kMain + "/btn_signin\nwait 0.5\ntap " +
              kSignIn + "/btn_get\nwait 2\n" + Dump("day" + std::to_string(day) + ".json");
  auto r = scenario::Run(dir, script, Args());
  // ASSERT leaves the test here when the script failed, since the dumps read below may then not
  // have been written.
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json open = Read("open.json"), day1 = Read("day1.json"), day2 = Read("day2.json");
  EXPECT_TRUE(scenario::Active(open, kSignIn + "/btn_get"));
  EXPECT_TRUE(scenario::Active(open, kSignIn + "/days/day_1/showcur"));
  EXPECT_TRUE(Daily(open)["notices"]["signIn"].get<bool>());
  EXPECT_DOUBLE_EQ(Diamond(day1) - Diamond(open), 4);
  EXPECT_TRUE(Daily(day1)["signIn"]["claimedToday"].get<bool>());
  EXPECT_FALSE(scenario::Active(day1, kSignIn + "/btn_get")) << "one claim a day";
  EXPECT_TRUE(scenario::Active(day1, kSignIn + "/obj_got"));
  EXPECT_FALSE(Daily(day1)["notices"]["signIn"].get<bool>()) << "the dot follows within a second";
  EXPECT_DOUBLE_EQ(Diamond(day2) - Diamond(day1), 12) << "day 2's 6, twice after the video";
  json day7 = Read("day7.json"), day8 = Read("day8.json");
  json day6 = Read("day6.json");
  // Day 6 serves as the baseline, so the 20 is the seventh reward alone and not the sum of the
  // days before it.
  EXPECT_DOUBLE_EQ(Diamond(day7) - Diamond(day6), 20);
  EXPECT_EQ(Daily(day7)["signIn"]["days"], 0) << "the popup's refresh after the seventh claim ends the cycle";
  EXPECT_DOUBLE_EQ(Diamond(day8) - Diamond(day7), 4) << "the cycle starts again";
  EXPECT_EQ(Daily(day8)["signIn"]["days"], 1);
}

// Runs in a zone where the local date is already one ahead of the universal date. The claim is
// made at 00:30 local time and looked at again at 01:30, which has to count as the same day.
TEST(DailyPopupZones, EastOfUniversalTimeAClaimAfterLocalMidnightHoldsTheLocalDay) {
  TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
  const std::string signIn = "MainCanvas/LayerUI_100/ui_signinview(Clone)/panel";
  // 15:30 universal time is 00:30 the next day nine hours east; an hour later it is still that day.
  std::string script = "wait 3\ntap " + kMain + "/btn_signin\nwait 0.5\ntap " + signIn +
                       "/btn_get\nwait 2\n" + scenario::DumpStep(dir, "claimed.json") + "tap " + signIn +
                       "/btn_close\nclock +3600\n" + "tap " + kMain + "/btn_signin\nwait 0.5\n" +
                       scenario::DumpStep(dir, "again.json");
  // In a POSIX zone string the sign is reversed: JST-9 means nine hours ahead of universal time,
  // which is why utcOffset is expected to be +32400.
  auto r = scenario::Run(dir, script, "--start-time " + std::to_string(kStart + 7 * 3600 + 1800), "JST-9");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json claimed = scenario::ReadJson(dir, "claimed.json"), again = scenario::ReadJson(dir, "again.json");
  EXPECT_EQ(claimed["utcOffset"], 9 * 3600);
  EXPECT_EQ(Daily(claimed)["signIn"]["days"], 1);
  EXPECT_TRUE(Daily(again)["signIn"]["claimedToday"].get<bool>());
  // A second claim would raise this to 2, and a cycle begun anew would not show the first claim,
  // so 1 proves that the claim was kept as it was.
  EXPECT_EQ(Daily(again)["signIn"]["days"], 1);
  EXPECT_FALSE(scenario::Active(again, signIn + "/btn_get")) << "no second claim an hour later";
  EXPECT_TRUE(scenario::Active(again, signIn + "/obj_got"));
  EXPECT_DOUBLE_EQ(Diamond(again), Diamond(claimed));
}

// The base reward is 1200 gold, ten minutes at 2 gold a second (2 x 600). Tapping the row's button
// does not pay yet: it opens ad_panel, and the choice made there decides between 1200 and 3 x 1200
// = 3600.
TEST_F(DailyPopupScenario, TheLoginTaskPaysTwelveHundredOrThreeTimesAfterTheVideo) {
  const std::string row0 = kTasks + "/panel/tasks/task_0/btn_reward";
  // The 1.2 s after opening the list gives the once-a-second check of the dots time to run before
  // open.json is written.
  std::string script = "wait 4\n" + Dump("before.json") + "tap " + kMain + "/btn_daily_task\nwait 1.2\n" +
                       Dump("open.json") + "tap " + row0 + "\nwait 0.2\n" + Dump("panel.json") + "tap " +
                       kTasks + "/ad_panel/panel/btn_ad\n" + Dump("paid.json") + "wait 1\n" +
                       Dump("again.json");
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json open = Read("open.json"), panel = Read("panel.json"), paid = Read("paid.json"),
       again = Read("again.json");
  EXPECT_EQ(scenario::Text(open, kTasks + "/panel/tasks/task_0/txt_progress"), "1/1");
  EXPECT_TRUE(Daily(Read("before.json"))["notices"]["dailyTask"].get<bool>()) << "the login task waits";
  EXPECT_FALSE(Daily(open)["notices"]["dailyTask"].get<bool>()) << "opening the list clears the dot";
  EXPECT_TRUE(scenario::Active(panel, kTasks + "/ad_panel"));
  // The two dumps lie directly before and after the tap, with no wait between them. At 2 gold a
  // second, half a second of board income would add 1 gold and break the 1e-6 tolerance.
  EXPECT_NEAR(Gold(paid) - Gold(panel), 3600, 1e-6);
  EXPECT_TRUE(Daily(paid)["tasks"][0]["rewarded"].get<bool>());
  EXPECT_FALSE(scenario::Active(again, row0)) << "its button is gone";
}

// Closing ad_panel is not a cancel: it pays the plain 1200, without the factor of three.
TEST_F(DailyPopupScenario, DecliningTheVideoStillCollectsTheLoginTaskOnce) {
  std::string script = "wait 3\ntap " + kMain + "/btn_daily_task\nwait 0.5\ntap " + kTasks +
                       "/panel/tasks/task_0/btn_reward\nwait 0.2\n" + Dump("panel.json") + "tap " + kTasks +
                       "/ad_panel/panel/btn_close\n" + Dump("paid.json");
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NEAR(Gold(Read("paid.json")) - Gold(Read("panel.json")), 1200, 1e-6);
}

TEST(DailyPopupLuck, AVideoSpinSpendsAStoredSpinAndPaysTheRowItLandsOn) {
  TempDir dir;
  // A stored spin takes 300 s. 700 s away is two whole periods and 100 s of a third, so the save
  // that starts with no spins opens with 2.
  scenario::Seed(
      dir, {{"PlayerNewGuideIndex", -1}, {"VenomLevelID", 11}, {"LuckDrawFree", 0}, {"LuckDrawFreeCount", 0}},
      {{"LuckDrawRefreshTime", std::to_string(kStart - 700)}});
  // btn_close is tapped straight after the draw, while the disc still turns, and turning.json a
  // second later shows whether that tap was ignored. Three more seconds bring the reward panel.
  std::string script = "wait 3\ntap " + kMain + "/btn_luckydraw\nwait 0.5\n" +
                       scenario::DumpStep(dir, "open.json") + "tap " + kLuck + "/luck/btn_ads\n" +
                       scenario::DumpStep(dir, "drawn.json") + "tap " + kLuck + "/luck/btn_close\nwait 1\n" +
                       scenario::DumpStep(dir, "turning.json") + "wait 3\n" +
                       scenario::DumpStep(dir, "shown.json");
  auto r = scenario::Run(dir, script, "--start-time " + std::to_string(kStart));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json open = scenario::ReadJson(dir, "open.json"), drawn = scenario::ReadJson(dir, "drawn.json"),
       turning = scenario::ReadJson(dir, "turning.json"), shown = scenario::ReadJson(dir, "shown.json");
  EXPECT_EQ(Daily(open)["luck"]["free"], 2);
  EXPECT_EQ(Daily(drawn)["luck"]["free"], 1);
  // The draw may land on any row, so the test reads which one it was and takes the expected
  // payment from the shipped table instead of fixing a result.
  int row = Daily(drawn)["luck"]["lastIndex"].get<int>();
  json table = scenario::ShippedTable("LuckDraw")[row];
  int kind = table["TypeId"].get<int>();
  double value = table["ValueNum"].get<double>();
  SCOPED_TRACE("row " + std::to_string(row));
  // Paid at the draw, before the disc has turned.
  switch (kind) {
    case 1:
      EXPECT_NEAR(Diamond(drawn) - Diamond(open), value, 1e-6);
      break;
    case 3:
      EXPECT_DOUBLE_EQ(drawn["game"]["board"]["buff"].get<double>(), 6.0);
      break;
    case 4:
      // The value counts hours of board income, cut to a whole number: a value of 2 would pay 2 x
      // 3600 x 2 = 14400. The tolerance of 20 equals ten seconds of income at 2 gold a second.
      EXPECT_NEAR(Gold(drawn) - Gold(open), 2 * 3600 * std::trunc(value), 20.0);
      break;
    case 5:
      // This compares with the last dump, about four seconds after the draw. Boxes() adds queue
      // and slots, so a box that moves from the queue to the board in that time does not change
      // the count.
      EXPECT_EQ(Boxes(shown) - Boxes(open), static_cast<int>(std::trunc(value)));
      break;
    default:
      // A kind without a case of its own, such as 2, fails the test instead of passing unchecked.
      ADD_FAILURE() << "the shipped table has no row of kind " << kind;
  }
  EXPECT_TRUE(scenario::Active(turning, kLuck)) << "no close during the turn";
  EXPECT_TRUE(scenario::Active(shown, kLuck + "/reward"));
}

TEST_F(DailyPopupScenario, TwentyShopVideosPayElevenHundredTwentyDiamonds) {
  std::string script = "wait 3\ntap " + kMain + "/btn_purchase\nwait 0.5\n" + Dump("open.json");
  // The taps go round the packs, 7 on pack 1, 7 on pack 2 and 6 on pack 3, yet pack 3 pays at 20.
  // That works because a video counts for all three packs, whichever button started it.
  for (int i = 0; i < 20; ++i)
    script += "tap " + kShop + "/packs/pack_" + std::to_string(i % 3 + 1) + "/btn_pay\n";
  script += "wait 3\n" + Dump("paid.json");
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json open = Read("open.json"), paid = Read("paid.json");
  // Twenty shared videos fill pack 1 four times (every 5, 80 diamonds), pack 2 twice (every 10,
  // 200) and pack 3 once (at 20, 400): 320 + 400 + 400 = 1120. As 20 is a multiple of 5, 10 and
  // 20, all three counts end at 0.
  EXPECT_NEAR(Diamond(paid) - Diamond(open), 4 * 80 + 2 * 200 + 400, 1e-6);
  EXPECT_EQ(Daily(paid)["videoPacks"], json::array({0, 0, 0}));
  EXPECT_EQ(scenario::Text(paid, kShop + "/packs/pack_1/txt_ads_times"), "0/5");
  EXPECT_EQ(scenario::Text(paid, kShop + "/packs/pack_3/txt_ads_times"), "0/20");
  // The label shows the balance cut to a whole number and written out in full: 1120 has to read
  // "1120".
  EXPECT_EQ(scenario::Text(paid, kShop + "/diamond/txt_diamond"),
            std::to_string(static_cast<long long>(Diamond(paid))));
}

// Level and progress come straight from the save, with no purchase in the run. The popup's text
// and the offline limit are both checked, so the two have to agree on the same saved level.
TEST(DailyPopupVip, TheVipButtonShowsTheSavedLevelAndTheOfflineLimitFollowsIt) {
  TempDir dir;
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"Viplv", 2}, {"VipProgress", 3}});
  const std::string vip = "MainCanvas/LayerUI_100/ui_vipview(Clone)/panel";
  auto r = scenario::Run(
      dir, "wait 3\ntap " + kMain + "/btn_vip\nwait 0.5\n" + scenario::DumpStep(dir, "vip.json"), Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json d = scenario::ReadJson(dir, "vip.json");
  EXPECT_EQ(scenario::Text(d, vip + "/root1/bar/txt_progress"), "3/15");
  EXPECT_EQ(Daily(d)["vip"]["lv"], 2);
  // The limit is held in seconds: 120 x 60 = 7200.
  EXPECT_EQ(Daily(d)["vip"]["offlineCap"], 120 * 60) << "level 2's 120 minutes";
}

// The clock moves 21 hours, from 08:00 to 05:00 the next day, and the seconds already played put
// it just past the border. There is no restart, so the new list has to come from reopening the
// popup.
TEST_F(DailyPopupScenario, PastFiveInTheMorningTheReopenedListIsTheNewDays) {
  std::string script = "wait 3\ntap " + kMain + "/btn_daily_task\nwait 0.5\n" + Dump("day1.json") + "tap " +
                       kTasks + "/panel/btn_close\nclock +75600\ntap " + kMain +
                       "/btn_daily_task\nwait 0.5\n" + Dump("day2.json");
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json day1 = Read("day1.json"), day2 = Read("day2.json");
  // The size is asserted first because reading an element beyond the end of a const json array is
  // undefined.
  ASSERT_EQ(Daily(day2)["tasks"].size(), 6u);
  EXPECT_NE(Daily(day2)["taskTime"], Daily(day1)["taskTime"]) << "a new task day";
  EXPECT_EQ(Daily(day2)["tasks"][0]["progress"], 0) << "the new day's login task waits for the next start";
  EXPECT_EQ(scenario::Text(day2, kTasks + "/panel/tasks/task_0/txt_progress"), "0/1");
  // rfind with position 0 can match only at the start of the text, so this is a prefix test. The
  // seconds are left open because they depend on how long the script has run.
  EXPECT_EQ(scenario::Text(day2, kTasks + "/panel/txt_time").rfind("23:59:", 0), 0u) << "a whole day to go";
}

}  // namespace
