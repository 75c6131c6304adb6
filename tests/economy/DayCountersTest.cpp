// The day-bound features: the endless counters' daily reset, the seven-day sign-in, the gold level's
// free entries, the endless and rating gates, the VIP rows and the diamond shop's video packs.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "DailyFixture.h"
#include "economy/EndlessManager.h"

namespace {

using daily::DailyTest;
using daily::G;
using Tindrel::SignInManager;
using Tindrel::TimeRefreshTask;

// Moves the clock across days, hours and zones and checks when each day-bound feature resets, pays
// or opens. The features keep their state in singletons, in G and in the preferences, so tests
// that walk a table of cases reset or refill that state before each case; otherwise one case would
// decide the next. Several tests write a broken value into the preferences and call Init or a
// loader again, to show what a damaged save turns into. Levels in the tables count from 1, while
// G::venomLevelID counts from 0.
class DayReset : public DailyTest {
 protected:
  // Start of that January day with no zone offset, the form in which refreshTime is kept.
  double Midnight(int day) { return DateTime::FromCivil(2027, 1, day).SecondsSince1970(); }
};

TEST_F(DayReset, ANewDayResetsTheEndlessCountersOnceHoweverManyDaysPassed) {
  auto& t = TimeRefreshTask::Instance();
  At(2027, 1, 15, 15, 0);
  EXPECT_FALSE(t.DoRefresh()) << "the first run only starts the day";
  EXPECT_DOUBLE_EQ(TimeRefreshTask::refreshTime, Midnight(15));
  struct Case {
    int day, hour, minute, second;
    bool reset;
  };
  // Three days later: one reset, and the starts after it on that day reset nothing.
  for (const Case& k : {Case{15, 23, 59, 59, false}, Case{18, 9, 0, 0, true}, Case{18, 9, 0, 1, false},
                        Case{18, 23, 0, 0, false}, Case{19, 0, 0, 0, true}}) {
    At(2027, 1, k.day, k.hour, k.minute, k.second);
    // Both counters are refilled with values other than zero before each call, so that a reset
    // shows and a missed one does too.
    G::endlessLevelFreeCount = 2;
    G::endlessLevelVideoCount = 1;
    EXPECT_EQ(t.DoRefresh(), k.reset) << k.day << " " << k.hour;
    EXPECT_EQ(G::endlessLevelFreeCount, k.reset ? 0 : 2);
    EXPECT_EQ(G::endlessLevelVideoCount, k.reset ? 0 : 1);
    // The stored day moves to the midnight of the current day, not to the time of the call: a
    // reset on the 18th at 9:00 stores the 18th at 0:00.
    if (k.reset) {
      EXPECT_DOUBLE_EQ(TimeRefreshTask::refreshTime, Midnight(k.day));
    }
  }
  // Saved as whole seconds and read back; a corrupt value starts over.
  t.Init();
  EXPECT_DOUBLE_EQ(TimeRefreshTask::refreshTime, Midnight(19));
  // Text that is no number reads as 0, the same state as before the first run.
  prefs().SetString(TimeRefreshTask::kKey, "yesterday");
  t.Init();
  EXPECT_EQ(TimeRefreshTask::refreshTime, 0);
}

TEST_F(DayReset, AClockSetBackResetsNothingUntilItPassesTheDayAgain) {
  auto& t = TimeRefreshTask::Instance();
  At(2027, 1, 15, 8, 0);
  t.DoRefresh();
  // The 10th lies before the stored 15th and so is no new day, although the date differs. The
  // first moment of the 16th is one.
  At(2027, 1, 10, 8, 0);
  EXPECT_FALSE(t.DoRefresh());
  At(2027, 1, 16, 0, 0);
  EXPECT_TRUE(t.DoRefresh());
}

class SignIn : public DailyTest {};

TEST_F(SignIn, ClaimsAreComparedAsLocalDatesOfTheDevice) {
  struct Case {
    const char* name;
    int offset;
    int claimDay, claimHour, claimMinute;
    double later;
    bool claimed;
  };
  // The offsets are chosen so that comparing universal dates would fail. In westSameDay the claim
  // at 0:10 local is 5:10 universal, and 20 hours later it is 20:10 on the same local day but
  // already the 16th in universal time. In westBeforeMidnight one hour crosses local midnight
  // while the universal date stays the same.
  for (const Case& k :
       {Case{"utcSameDay", 0, 15, 8, 0, 3600 * 15, true}, Case{"utcNextDay", 0, 15, 8, 0, 86400, false},
        // East of universal time, just after local midnight: still today an hour on.
        Case{"eastAfterMidnight", 9 * 3600, 15, 0, 30, 3600, true},
        Case{"eastNextLocalDay", 9 * 3600, 15, 0, 30, 86400 - 1800, false},
        Case{"westBeforeMidnight", -5 * 3600, 15, 23, 30, 3600, false},
        Case{"westSameDay", -5 * 3600, 15, 0, 10, 20 * 3600, true}}) {
    // Forgets the claim of the case before, so that each case starts at day 1.
    daily::ResetDaily();
    auto& s = SignInManager::Instance();
    At(2027, 1, k.claimDay, k.claimHour, k.claimMinute, 0, k.offset);
    EXPECT_FALSE(s.IsSignIn()) << k.name;
    ASSERT_EQ(s.Signin(1), 1) << k.name;
    clock_->Advance(k.later);
    EXPECT_EQ(s.IsSignIn(), k.claimed) << k.name;
    // A refused claim returns -1; an accepted one returns the number of the day, here the second.
    EXPECT_EQ(s.Signin(1), k.claimed ? -1 : 2) << k.name;
  }
}

TEST_F(SignIn, TheServerTimeDecidesOnceReported) {
  auto& s = SignInManager::Instance();
  At(2027, 1, 15, 8, 0);
  s.Signin(1);
  // The device clock stays at 8:00 throughout, so only the reported time can change the answer:
  // 7:59 and 9:00 are the claim's own day, 8:00 on the next day is not.
  for (auto [server, claimed] :
       {std::pair{Now() - 60, true}, std::pair{Now() + 3600, true}, std::pair{Now() + 86400, false}}) {
    G::serverTime = server;
    EXPECT_EQ(s.IsSignIn(), claimed) << server - Now();
  }
}

TEST_F(SignIn, ACyclePaysTheSevenDaysAndStartsAgainDoubledByVideo) {
  auto& s = SignInManager::Instance();
  At(2027, 1, 15, 8, 0);
  G::diamond = 0;
  std::vector<float> paid;
  // Eight claims for a cycle of seven: the last one returns 7 % 7 + 1 = 1 and pays the first day's
  // 4 again.
  for (int day = 0; day < 8; ++day) {
    float before = G::diamond;
    // The second claim is made with the video factor 2, which turns its 6 diamonds into the 12 in
    // the list below.
    int video = day == 1 ? 2 : 1;
    int claimed = s.Signin(video);
    EXPECT_EQ(claimed, day % 7 + 1);
    paid.push_back(G::diamond - before);
    before = G::diamond;
    EXPECT_EQ(s.Signin(1), -1) << "a second claim the same day";
    EXPECT_FLOAT_EQ(G::diamond, before);
    clock_->Advance(86400);
  }
  EXPECT_EQ(paid, (std::vector<float>{4, 12, 10, 12, 14, 16, 20, 4}));
  s.Save();
  // Zeroed in memory, so that the 1 found after Init must come from the saved value.
  s.signinDays = 0;
  s.Init();
  EXPECT_EQ(s.signinDays, 1);
  prefs().SetInt(SignInManager::kDaysKey, 7);
  s.Init();
  EXPECT_EQ(s.GetSignInDays(), 0) << "a finished cycle reads as none";
  prefs().SetString(SignInManager::kTimeKey, "soon");
  s.Init();
  EXPECT_EQ(s.signinTime, 0);
}

class GoldEntries : public DailyTest {};

TEST_F(GoldEntries, TimeAwayCreditsAnEntryPerSixHours) {
  struct Case {
    int level;
    int free;
    double elapsed;
    int after;
    double left;
    bool running;
  };
  // A period is 21600 s and two entries are the limit. Seven hours are 25200 s: one entry, and the
  // 3600 s over leave 18000. Thirteen hours fill both and stop the timer, six hours exactly give
  // one entry and a fresh period, and level 19 gets nothing because entries begin at level 20.
  for (const Case& k : {Case{21, 0, 7 * 3600, 1, 18000, true}, Case{21, 0, 13 * 3600, 2, 0, false},
                        Case{21, 1, 3600, 1, 18000, true}, Case{20, 0, 6 * 3600, 1, 21600, true},
                        Case{19, 0, 13 * 3600, 0, 0, false}, Case{21, 2, 13 * 3600, 2, 0, false},
                        // A clock set back restarts a whole period, never a longer one.
                        Case{21, 0, -3600, 0, 21600, true}}) {
    // A fresh proxy for each case, so no timer of the one before is still running.
    GoldLevelProxy p;
    G::venomLevelID = k.level - 1;
    G::goldLevelFreeCount = k.free;
    G::goldLevelCurTime = 0;
    // Whole seconds, so that the time left can be compared exactly with the table.
    G::goldLevelRefreshTime = std::floor(Now()) - k.elapsed;
    p.TimerPlay();
    EXPECT_EQ(G::goldLevelFreeCount, k.after) << k.level << " " << k.elapsed;
    EXPECT_EQ(p.running(), k.running) << k.level << " " << k.elapsed;
    if (k.running) {
      EXPECT_DOUBLE_EQ(G::goldLevelCurTime, k.left) << k.elapsed;
    }
    // Filling up clears the start of the period. Cases that were full from the beginning are left
    // out, as nothing was credited in them.
    if (k.after == 2 && k.free < 2) {
      EXPECT_EQ(G::goldLevelRefreshTime, 0);
    }
  }
}

TEST_F(GoldEntries, ASpentEntryRestartsTheCountDownAtOnce) {
  auto& p = goldLevel();
  // The registered proxy may already be counting, so its timer is dropped before the state is set
  // by hand.
  p.ResetTimer();
  G::venomLevelID = 20;
  G::goldLevelFreeCount = 1;
  G::goldLevelRefreshTime = 0;
  p.TimerPlay();
  // Half a second past a full period, enough for the one missing entry.
  Seconds(21600.5);
  EXPECT_EQ(G::goldLevelFreeCount, 2);
  EXPECT_FALSE(p.running()) << "full: the timer is let go";
  G::goldLevelFreeCount -= 1;
  // Spending an entry does not start the count by itself here; TimerPlay does, with a whole period
  // and nothing carried over from the time spent full.
  p.TimerPlay();
  EXPECT_TRUE(p.running());
  EXPECT_DOUBLE_EQ(G::goldLevelCurTime, 21600);
}

TEST_F(GoldEntries, TheEndlessRunOpensAtLevelThirtyOne) {
  for (bool first : {true, false})
    for (auto [level, open] : {std::pair{30, false}, std::pair{31, true}}) {
      G::isFirstEndless = first;
      G::venomLevelID = level - 1;
      EXPECT_EQ(EndlessManager::Instance().CanOpen(), open) << level;
    }
}

class Rating : public DailyTest {};

TEST_F(Rating, TheDialogOpensAtLevelFifteenAndAfterTheFirstSideBattles) {
  UIViewManager::Instance().RegisterView(std::make_shared<GradeView>());
  auto rec = std::make_unique<board::Recorder>(std::vector<std::string>{"GRADE_VIEW_INIT"}, "GradeRec");
  // The raw pointer is kept because registration takes ownership; it is read until the end of the
  // test.
  auto* seen = rec.get();
  ApplicationFacade::Instance().RegisterMediator(std::move(rec));
  struct Case {
    const char* name;
    int level;
    bool win;
    LevelType type;
    const char* url;
    bool answered;
    bool opens;
    int goldLeft, endlessLeft;
  };
  // Only the win that reaches level 15 counts, not being at 15 or winning at 16. A first side
  // battle uses up its mark even when there is no store page and nothing opens (firstGoldNoPage
  // leaves 0), but an answered rating leaves the mark at 1.
  for (const Case& k : {Case{"winToFifteen", 15, true, LevelType::Level, "u", false, true, 1, 1},
                        Case{"winToSixteen", 16, true, LevelType::Level, "u", false, false, 1, 1},
                        Case{"fifteenNoWin", 15, false, LevelType::Level, "u", false, false, 1, 1},
                        Case{"answered", 15, true, LevelType::Level, "u", true, false, 1, 1},
                        Case{"noStorePage", 15, true, LevelType::Level, "", false, false, 1, 1},
                        Case{"firstGold", 16, false, LevelType::Gold, "u", false, true, 0, 1},
                        Case{"firstGoldNoPage", 16, false, LevelType::Gold, "", false, false, 0, 1},
                        Case{"firstEndless", 40, false, LevelType::Endless, "u", false, true, 1, 0},
                        Case{"goldAnswered", 16, false, LevelType::Gold, "u", true, false, 1, 1}}) {
    daily::ResetDaily();
    auto& g = Tindrel::GradeManager::Instance();
    seen->seen.clear();
    G::venomLevelID = k.level - 1;
    g.winLv = k.win;
    G::gameType = k.type;
    G::GARDE_URL = k.url;
    G::gradeGP = k.answered;
    g.GradeShowWin();
    g.GradeShowLevelType();
    EXPECT_EQ(seen->Count("GRADE_VIEW_INIT"), k.opens ? 1 : 0) << k.name;
    // The win flag is used up in each case, whether or not the dialog opened, so an old win cannot
    // open it later.
    EXPECT_FALSE(g.winLv) << k.name;
    EXPECT_EQ(g.isFirstFinishGoldLv, k.goldLeft) << k.name;
    EXPECT_EQ(g.isFirstFinishEndlessLv, k.endlessLeft) << k.name;
    // The second return from the same side battle opens nothing.
    seen->seen.clear();
    g.GradeShowLevelType();
    if (k.type != LevelType::Level) {
      EXPECT_EQ(seen->Count("GRADE_VIEW_INIT"), 0) << k.name;
    }
  }
}

class Vip : public DailyTest {
 protected:
  // Copies the assets into the test's own folder and replaces just the VIP table there, so the
  // other tables still load. The root must point to the copy before LoadTables runs, and G is
  // reset first so that the new rows take the place of the old.
  void UseVipRows(const std::vector<VipStruct>& rows) {
    std::filesystem::copy(previousRoot_, assets_.path(), std::filesystem::copy_options::recursive);
    std::ofstream(assets_.path() / "Json" / "Vip.json") << engine::json::WriteTable(rows);
    engine::res::SetAssetsRoot(assets_.path());
    G::ResetForTests();
    G::LoadTables();
  }
  static VipStruct Level(int level, int video, int earing, int offline) {
    VipStruct v{};
    // Row ids run one ahead of the levels, and the diamonds are ten per level, so level 1 pays 10.
    v.ID = level + 1;
    v.level = level;
    v.video = video;
    v.earing = earing;
    v.offline = offline;
    v.diamond = 10 * level;
    return v;
  }
};

TEST_F(Vip, TheTopLevelIsTheOneWithNoNextRow) {
  UseVipRows({Level(0, 0, 0, 60), Level(1, 4, 10, 90), Level(2, 0, 25, 120)});
  auto& v = VipManager::Instance();
  struct Case {
    int lv;
    int progress;
    bool max;
    float bar;
    int offline;
  };
  // The last row asks for no videos: the bar neither divides by nothing nor leaves its width.
  for (const Case& k :
       {Case{0, 0, false, 0, 3600}, Case{0, 2, false, 275, 3600}, Case{0, 9, false, 550, 3600},
        Case{0, -3, false, 0, 3600}, Case{1, 0, false, 550, 5400}, Case{2, 3, true, 550, 7200},
        Case{7, 0, true, 550, 3600}}) {
    v.lv = k.lv;
    v.progress = k.progress;
    EXPECT_EQ(v.IsMaxLv(), k.max) << k.lv;
    EXPECT_FLOAT_EQ(v.BarWidth(), k.bar) << k.lv << " " << k.progress;
    EXPECT_EQ(v.GetOfflineBuff(), k.offline) << k.lv;
  }
}

TEST_F(Vip, TheShippedTopLevelIsTenAndTheOfflineLimitFollowsTheLevel) {
  auto& v = VipManager::Instance();
  // Limits in seconds: one hour at level 0, eight at 9 and ten at 10. The offline manager is asked
  // here, to show that it follows the VIP level.
  for (auto [lv, max, cap] :
       {std::tuple{0, false, 3600}, std::tuple{9, false, 28800}, std::tuple{10, true, 36000}}) {
    v.lv = lv;
    EXPECT_EQ(v.IsMaxLv(), max) << lv;
    EXPECT_EQ(board().offlineMgr()->GetMaxOfflineTime(), cap) << lv;
  }
}

TEST_F(Vip, ARankUpPaysItsDiamondsAndAddsTheDifferenceOfTheBonuses) {
  // From 10 to 25 percent adds the difference of 15, hence 1.15. The last row's 0 is not taken as
  // a fall of 25.
  UseVipRows({Level(0, 0, 10, 60), Level(1, 2, 25, 90), Level(2, 1, 0, 120)});
  auto& v = VipManager::Instance();
  G::diamond = 0;
  v.AddProgress();
  EXPECT_EQ(v.lv, 0);
  EXPECT_EQ(v.progress, 1);
  v.AddProgress();
  EXPECT_EQ(v.lv, 1);
  EXPECT_EQ(v.progress, 0);
  EXPECT_FLOAT_EQ(G::diamond, 10);
  EXPECT_NEAR(EarningBuffManager::Instance().GetBuff(), 1.15, 1e-9);
  v.AddProgress();
  EXPECT_EQ(v.lv, 2);
  EXPECT_NEAR(EarningBuffManager::Instance().GetBuff(), 1.15, 1e-9) << "a row of no bonus adds none";
  v.AddProgress();
  EXPECT_EQ(v.lv, 2) << "the top level takes no more videos";
  // Reading the saved state again must give the level reached, not an earlier one.
  v.Init();
  EXPECT_EQ(v.lv, 2);
}

class VideoPacks : public DailyTest {};

TEST_F(VideoPacks, TwentyVideosPayEachPackAsOftenAsItFills) {
  auto& c = VideoPackCounter::Instance();
  G::diamond = 0;
  struct Step {
    int videos;
    std::array<int, 3> counters;
    float diamonds;
  };
  int done = 0;
  // The packs fill at 5, 10 and 20 videos and pay 80, 200 and 400 diamonds, and each video counts
  // for all three. After ten videos that is 2 * 80 + 200 = 360, after twenty 4 * 80 + 2 * 200 +
  // 400 = 1120.
  for (const Step& s : {Step{4, {4, 4, 4}, 0}, Step{5, {0, 5, 5}, 80}, Step{10, {0, 0, 10}, 360},
                        Step{20, {0, 0, 0}, 1120}}) {
    // The count runs on from step to step: the step of 10 adds five videos to the five before.
    for (; done < s.videos; ++done) c.CountVideo();
    EXPECT_EQ((std::array<int, 3>{c.Times(1), c.Times(2), c.Times(3)}), s.counters) << s.videos;
    EXPECT_FLOAT_EQ(G::diamond, s.diamonds) << s.videos;
  }
  // Saved per change; a counter saved at or past its pack's views pays at the next video.
  prefs().SetInt("adsVideoTimes3", 25);
  c.LoadVideoTimes();
  // The saved 25 is past the 20 views of the pack. It pays 400 once, giving 1520, and the counter
  // goes to 0 rather than keeping the surplus.
  c.AddVideoTimes(3);
  EXPECT_EQ(c.Times(3), 0);
  EXPECT_FLOAT_EQ(G::diamond, 1520);
  c.AddVideoTimes(4);
  c.SetVideoTimes(0, 3);
  EXPECT_EQ(c.Times(1), 0);
}

}  // namespace
