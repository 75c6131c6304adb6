// The day-bound features through the headless runner on the shipped tables, from 2027-01-15 08:00
// universal time: the endless counters' daily reset, the gold level's free entries, the luck wheel's
// stored spins and the daily tasks of a fresh board (2 gold a second).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ScenarioRunner.h"

namespace {

using nlohmann::json;
using scenario::TempDir;

constexpr long long kStart = 1'800'000'000;  // 2027-01-15 08:00 UTC
// 1,799,971,200, an exact multiple of 86400, and so the value the daily reset is expected to store
// for this day.
constexpr long long kMidnight = kStart - 8 * 3600;

std::string Args() {
  return "--start-time " + std::to_string(kStart);
}
// Counters and balances sit under state, the day-bound features under daily. Both helpers return
// references into d, which has to outlive them.
const json& State(const json& d) {
  return d["game"]["state"];
}
const json& Daily(const json& d) {
  return d["game"]["daily"];
}

// There is no shared seed here: every test writes its own save before the run, with saved times
// passed as strings in a second list. Dump() and Read() work on the fixture's dir alone.
class DailyScenario : public ::testing::Test {
 protected:
  std::string Dump(const std::string& name) { return scenario::DumpStep(dir, name); }
  json Read(const std::string& name) { return scenario::ReadJson(dir, name); }
  TempDir dir;
};

// The counters are seeded above zero, so reading 0 proves a reset. The stored day is three days
// old and has to jump straight to today's midnight; moving by one day would leave it two days
// behind and allow further resets.
TEST_F(DailyScenario, ANewDayClearsTheEndlessCountersOnceAndARestartKeepsTheDaysRun) {
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}, {"EndlessFreeCount", 2}, {"EndlessVideoCount", 1}},
                 {{"DayRefreshTime", std::to_string(kMidnight - 3 * 86400)}});
  // The endless run after the reset raises the free count to 1. The restart on the same day then
  // shows whether loading the save resets it a second time.
  std::string script = "wait 3\n" + Dump("reset.json") +
                       "send GAME_START LevelType Endless\nsend GAME_MAIN\nwait 1\n" + Dump("ran.json") +
                       "restart\nwait 3\n" + Dump("restarted.json");
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json reset = Read("reset.json"), ran = Read("ran.json"), restarted = Read("restarted.json");
  EXPECT_EQ(State(reset)["endlessLevelFreeCount"], 0);
  EXPECT_EQ(State(reset)["endlessLevelVideoCount"], 0);
  EXPECT_EQ(Daily(reset)["dayRefreshTime"].get<double>(), kMidnight) << "moved to today, not by one day";
  EXPECT_EQ(State(ran)["endlessLevelFreeCount"], 1);
  EXPECT_EQ(State(restarted)["endlessLevelFreeCount"], 1) << "one reset a day";
  EXPECT_EQ(Daily(restarted)["dayRefreshTime"].get<double>(), kMidnight);
}

TEST_F(DailyScenario, GoldEntriesAreCreditedPerSixHoursAndASpentOneRestartsTheCountDown) {
  // An entry is credited every 21600 s and two is the most that is stored. After 7 hours, one
  // period is used and one hour of the next has passed, leaving 5 x 3600 = 18000 s. After 13 hours
  // both entries are there and the countdown stands still.
  struct Case {
    int hoursAgo;
    int free;
    double left;  // at the start, before the seconds run
    // 0 expects a stopped countdown, and left is then not looked at. -1 is just a marker that the
    // time left is to be checked instead.
    double refresh;
  };
  for (const Case& k : {Case{7, 1, 18000, -1}, Case{13, 2, 0, 0}}) {
    SCOPED_TRACE(k.hoursAgo);
    // A fresh directory for each case, so the second does not load the first one's save. The steps
    // therefore name d and do not use the fixture's Dump().
    TempDir d;
    scenario::Seed(d, {{"PlayerNewGuideIndex", -1}, {"VenomLevelID", 20}, {"GoldLevelFreeCount", 0}},
                   {{"GoldLevelRefreshTime", std::to_string(kStart - k.hoursAgo * 3600)}});
    std::string script = "wait 3\n" + scenario::DumpStep(d, "start.json") +
                         "send GAME_START LevelType Gold\n" + scenario::DumpStep(d, "spent.json") +
                         "send GAME_MAIN\n";
    auto r = scenario::Run(d, script, Args());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    json start = scenario::ReadJson(d, "start.json"), spent = scenario::ReadJson(d, "spent.json");
    double elapsed = start["clock"].get<double>() - kStart;
    EXPECT_EQ(State(start)["goldLevelFreeCount"], k.free);
    if (k.refresh == 0) {
      EXPECT_EQ(State(start)["goldLevelRefreshTime"].get<double>(), 0);
    } else {
      // Adding the seconds played back to the countdown gives its value at the start, however long
      // loading took: 17997 left after 3 s is again 18000.
      EXPECT_NEAR(State(start)["goldLevelCurTime"].get<double>() + elapsed, k.left, 1.5);
    }
    EXPECT_EQ(State(spent)["goldLevelFreeCount"], k.free - 1);
    if (k.free == 2) {
      // With two entries stored the countdown was stopped, so spending one starts a whole period
      // of 6 x 3600 s. The dump follows the start message without a wait, which lets the value be
      // compared exactly.
      EXPECT_DOUBLE_EQ(State(spent)["goldLevelCurTime"].get<double>(), 21600) << "a whole period at once";
    }
  }
}

TEST_F(DailyScenario, TimeAwayStoresLuckWheelSpinsAndTheClockRunsOnTheRest) {
  // 700 s away holds two periods of 300 s, which give two spins, and 100 s of the third, which
  // leaves 200 s to run.
  scenario::Seed(
      dir, {{"PlayerNewGuideIndex", -1}, {"VenomLevelID", 11}, {"LuckDrawFree", 0}, {"LuckDrawFreeCount", 0}},
      {{"LuckDrawRefreshTime", std::to_string(kStart - 700)}});
  auto r =
      scenario::Run(dir, "wait 3\n" + Dump("start.json") + "restart\nwait 3\n" + Dump("again.json"), Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json start = Read("start.json"), again = Read("again.json");
  EXPECT_EQ(Daily(start)["luck"]["free"], 2);
  EXPECT_EQ(Daily(start)["luck"]["isFree"], 0);
  EXPECT_NEAR(Daily(start)["luck"]["curTime"].get<double>() + (start["clock"].get<double>() - kStart), 200,
              1.5);
  // Saved spins and the period's start survive a restart without a second credit.
  EXPECT_EQ(Daily(again)["luck"]["free"], 2);
  // The elapsed time is still measured from kStart, across the restart. The sum stays at 200 only
  // if the period kept its original start.
  EXPECT_NEAR(Daily(again)["luck"]["curTime"].get<double>() + (again["clock"].get<double>() - kStart), 200,
              1.5);
}

TEST_F(DailyScenario, AFreshBoardsLoginTaskPaysTenMinutesAndFiveInTheMorningDrawsANewDay) {
  scenario::Seed(dir, {{"PlayerNewGuideIndex", -1}});
  // The clock moves before the second restart, so the game starts up on the new task day and its
  // login task stands at 1. Without a restart it would wait at 0.
  std::string script = "wait 3\n" + Dump("day1.json") + "restart\nwait 3\n" + Dump("again.json") +
                       "clock +75600\nrestart\nwait 3\n" + Dump("day2.json");
  auto r = scenario::Run(dir, script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json day1 = Read("day1.json"), again = Read("again.json"), day2 = Read("day2.json");
  const json& tasks = Daily(day1)["tasks"];
  ASSERT_EQ(tasks.size(), 6u) << Daily(day1);
  EXPECT_EQ(tasks[0]["type"], 1);
  EXPECT_EQ(tasks[0]["progress"], 1);
  // Ten minutes of the board's income: 2 x 600.
  EXPECT_DOUBLE_EQ(tasks[0]["rate"].get<double>(), 1200);
  EXPECT_EQ(tasks[1]["type"], 2);
  EXPECT_EQ(tasks[5]["type"], 8);
  EXPECT_EQ(tasks[5]["progress"], 1) << "the login counts for the last task";
  // Whole entries are compared, progress included, so a second start on the same day must neither
  // draw other tasks nor count the login again.
  EXPECT_EQ(Daily(again)["tasks"], tasks) << "the same day reloads the same tasks";
  EXPECT_EQ(Daily(again)["taskTime"], Daily(day1)["taskTime"]);
  EXPECT_NE(Daily(day2)["taskTime"], Daily(day1)["taskTime"]) << "past 05:00 a new task day";
  EXPECT_EQ(Daily(day2)["tasks"][0]["progress"], 1);
  EXPECT_EQ(Daily(day2)["tasks"][1]["progress"], 0);
}

}  // namespace
