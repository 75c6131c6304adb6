// The daily tasks: the refresh hour, the draw of the six tasks, progress and the final task, the
// rewards paid only once, and the saved slots read back (or drawn anew when they cannot be).
#include <set>

#include "DailyFixture.h"

namespace {

using daily::DailyTest;
using daily::G;
using T = DailyTaskType;

// Drives the daily task handler through whole task days by setting the clock, logging in, adding
// progress and collecting rewards. A task day runs from five in the morning to the next, so most
// tests place the clock on one side of that hour and then look at the list of six tasks. Login
// drops the handler in memory and reads the day back from the saved values, so what must survive a
// restart has to be saved before it. Progress can be added only once Init has made the list, which
// is why Login counts the visit last.
class DailyTasks : public DailyTest {
 protected:
  DailyTaskHandle& tasks() { return DailyTaskHandle::Instance(); }
  // The kinds as numbers in list order, so that two draws can be compared as a whole.
  std::vector<int> Kinds() {
    std::vector<int> k;
    for (const DailyTaskVO& t : tasks().GetList()) k.push_back(static_cast<int>(t.type));
    return k;
  }
  // A start of the app: a new handler reads the saved day, as the login does.
  void Login() {
    // Without the reset Init would work on the handler of the run before, and the saved values
    // would not be put to the test.
    DailyTaskHandle::ResetForTests();
    tasks().Init();
    tasks().AddProgress(T::DailyLogin, 1);
  }
};

TEST_F(DailyTasks, TheRefreshIsTheNextFiveInTheMorningLocal) {
  struct Case {
    int hour, minute;
    double second;
    int offset;
    int left;
  };
  // At 5:00 exactly the next refresh is a whole day off, not zero, and half a second before it the
  // remainder is cut to 0. The zoned cases give the same result as universal time at the same
  // local hour: 4:59 leaves 60 s at nine hours east too.
  for (const Case& k :
       {Case{4, 59, 0, 0, 60}, Case{5, 0, 0, 0, 86400}, Case{4, 59, 59.5, 0, 0}, Case{0, 0, 0, 0, 5 * 3600},
        Case{23, 0, 0, 0, 6 * 3600}, Case{4, 59, 0, 9 * 3600, 60}, Case{5, 0, 0, -5 * 3600, 86400}}) {
    At(2027, 1, 15, k.hour, k.minute, k.second, k.offset);
    EXPECT_EQ(tasks().GetTime(), k.left) << k.hour << ":" << k.minute << " zone " << k.offset;
  }
}

TEST_F(DailyTasks, SixTasksWithThreeDifferentDrawnKindsInTheMiddle) {
  std::set<std::vector<int>> seen;
  for (int seed = 0; seed < 30; ++seed) {
    At(2027, 1, 15 + seed % 10, 8, 0);
    // Clearing the saved refresh time makes Init draw anew instead of reading the day back. The
    // loop's seed moves only the date; the variety comes from the die, which runs on from round to
    // round.
    G::SetTaskRefresh(0);
    DailyTaskHandle::ResetForTests();
    tasks().Init();
    auto k = Kinds();
    ASSERT_EQ(k.size(), 6u);
    EXPECT_EQ(k[0], 1);
    EXPECT_EQ(k[1], 2);
    EXPECT_EQ(k[5], 8);
    // Places 2 to 4 hold the drawn kinds; a set of size three means that no kind came twice.
    std::set<int> middle(k.begin() + 2, k.begin() + 5);
    EXPECT_EQ(middle.size(), 3u);
    for (int m : middle) EXPECT_TRUE(m >= 3 && m <= 7) << m;
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(tasks().GetIndex(static_cast<T>(k[static_cast<std::size_t>(i)])), i);
    seen.insert(k);
  }
  EXPECT_GT(seen.size(), 3u) << "the middle kinds are drawn";
}

TEST_F(DailyTasks, TheLoginRewardIsTenMinutesOfEarningsAtLeastAThousandFixedForTheRun) {
  double perSecond = board().GetEarningDuration();
  At(2027, 1, 15, 8, 0);
  Login();
  // Ten minutes are 600 s: earnings of 1 a second give 600 and are raised to 1000, while 5 a
  // second give 3000.
  EXPECT_DOUBLE_EQ(tasks().todayEaring, std::max(1000.0, perSecond * 600));
  EXPECT_FLOAT_EQ(tasks().GetList()[0].rate, static_cast<float>(tasks().todayEaring));
  EXPECT_TRUE(tasks().IsReward(0));
  // A task day that ends during the run keeps the amount of the run's start.
  double first = tasks().todayEaring;
  // Six in the morning is past the refresh, so Init starts a new day, but on the same handler,
  // without a reset.
  At(2027, 1, 16, 6, 0);
  tasks().Init();
  EXPECT_DOUBLE_EQ(tasks().GetList()[0].rate, first);
  // A malformed saved amount reads as a thousand.
  G::SetTodayEaring("lots");
  // A running handler keeps its amount, as shown above, so it has to be dropped for the saved text
  // to be read.
  DailyTaskHandle::ResetForTests();
  tasks().Init();
  EXPECT_DOUBLE_EQ(tasks().todayEaring, 1000);
}

TEST_F(DailyTasks, ASecondStartTheSameDayReloadsTheTasksAndANewDayDrawsAgain) {
  At(2027, 1, 15, 8, 0);
  Login();
  tasks().AddProgress(T::Revive_3, 2);
  auto kinds = Kinds();
  // The progress must be saved here, because the next Login throws the handler away.
  tasks().SaveAllTaskPrefs();
  // The date has changed but the task day has not: 4:59 still belongs to the 15th, and one minute
  // later the new day begins.
  At(2027, 1, 16, 4, 59);
  Login();
  EXPECT_EQ(Kinds(), kinds);
  EXPECT_EQ(tasks().GetList()[1].progress, 2);
  EXPECT_EQ(tasks().GetList()[0].progress, 1) << "the login counts once a day";
  At(2027, 1, 16, 5, 0);
  Login();
  EXPECT_EQ(tasks().GetList()[1].progress, 0);
  EXPECT_EQ(tasks().GetList()[0].progress, 1);
  EXPECT_FALSE(tasks().GetList()[0].rewardState);
}

TEST_F(DailyTasks, FinishingTheOtherFiveFinishesTheLastWithTwoToasts) {
  At(2027, 1, 15, 8, 0);
  Login();
  // Cleared after the login, so that the true at the end comes from the tasks finished below.
  G::FinishTaskTips = false;
  const auto& rows = G::DailyTaskConfig();
  for (int i = 1; i < 5; ++i) {
    T kind = tasks().GetList()[static_cast<std::size_t>(i)].type;
    // Kinds count from 1 and rows from 0, so kind 3 is row 2.
    int need = rows[static_cast<std::size_t>(kind) - 1].Count;
    tasks().AddProgress(kind, need - 1);
    EXPECT_FALSE(tasks().GetList()[static_cast<std::size_t>(i)].isFinish());
    recorder->seen.clear();
    // The first call reaches the target and shows the toast; the second must add neither progress
    // nor another toast. With the fourth task the last one finishes as well, which makes two.
    tasks().AddProgress(kind, 1);
    tasks().AddProgress(kind, 1);
    EXPECT_EQ(tasks().GetList()[static_cast<std::size_t>(i)].progress, need) << "no progress past the target";
    EXPECT_EQ(recorder->Count("TIP_VIEW_SHOW"), i == 4 ? 2 : 1) << i;
  }
  EXPECT_TRUE(tasks().GetList()[5].isFinish());
  EXPECT_TRUE(G::FinishTaskTips);
  EXPECT_EQ(tasks().GetAllTaskProgress(), "");
  tasks().AddProgress(T::FinishTask_5, 1);
  EXPECT_EQ(tasks().GetList()[5].progress, 5);
}

TEST_F(DailyTasks, ARewardIsPaidOnceAndOnlyForAFinishedTask) {
  At(2027, 1, 15, 8, 0);
  Login();
  G::gold = 0;
  G::diamond = 0;
  double login = tasks().GetList()[0].rate;
  EXPECT_DOUBLE_EQ(tasks().Collect(1, true), 0) << "not finished";
  // With the video flag the reward is tripled and paid in gold; a refused claim returns 0.
  EXPECT_DOUBLE_EQ(tasks().Collect(0, true), 3 * login);
  EXPECT_DOUBLE_EQ(tasks().Collect(0, true), 0) << "already paid";
  EXPECT_DOUBLE_EQ(G::gold, 3 * login);
  // The last task: only through the video, and once however often it is pressed.
  const auto& rows = G::DailyTaskConfig();
  for (int i = 1; i < 5; ++i) {
    T kind = tasks().GetList()[static_cast<std::size_t>(i)].type;
    tasks().AddProgress(kind, rows[static_cast<std::size_t>(kind) - 1].Count);
  }
  float rate = tasks().GetList()[5].rate;
  EXPECT_DOUBLE_EQ(tasks().Collect(5, false), 0);
  // The last task pays its plain rate even with the video, not three times as much.
  EXPECT_DOUBLE_EQ(tasks().Collect(5, true), rate);
  EXPECT_DOUBLE_EQ(tasks().Collect(5, true), 0);
  // Tasks 1 and 5 pay in diamonds, so both rates add up there while gold stays untouched by them.
  double plain = tasks().GetList()[1].rate;
  EXPECT_DOUBLE_EQ(tasks().Collect(1, false), plain);
  EXPECT_FLOAT_EQ(G::diamond, static_cast<float>(rate + plain));
  EXPECT_TRUE(tasks().GetList()[5].rewardState);
  // Indexes outside the list, below or above, are answered with false or 0.
  EXPECT_FALSE(tasks().IsReward(-1));
  EXPECT_DOUBLE_EQ(tasks().Collect(9, true), 0);
}

TEST_F(DailyTasks, ASavedSlotOfAnUnknownKindDrawsTheDayAgain) {
  At(2027, 1, 15, 8, 0);
  Login();
  tasks().AddProgress(T::Revive_3, 1);
  tasks().SaveAllTaskPrefs();
  // Written after the save, which would otherwise overwrite it. One unreadable slot discards the
  // whole day, so the revive progress is lost as well.
  DailyTaskHandle::SetTaskPrefs(DailyTaskHandle::KEY_TYPE, 3, 42);
  Login();
  auto k = Kinds();
  EXPECT_EQ(k[3] >= 3 && k[3] <= 7, true) << k[3];
  EXPECT_EQ(tasks().GetList()[1].progress, 0);
  EXPECT_EQ(DailyTaskHandle::GetTaskPrefs(DailyTaskHandle::KEY_TYPE, 3), k[3]) << "the new day is saved";
}

TEST_F(DailyTasks, ProgressOfAKindNotDrawnTodayIsIgnored) {
  At(2027, 1, 15, 8, 0);
  // Set before Login, since Init makes the draw. Each zero takes the first kind not yet drawn.
  die_->next = {0, 0, 0};  // kinds 3, 4, 5
  Login();
  EXPECT_EQ(Kinds(), (std::vector<int>{1, 2, 3, 4, 5, 8}));
  tasks().AddProgress(T::Destroy_1000, 5);
  EXPECT_EQ(tasks().GetIndex(T::Destroy_1000), -1);
  // The login counts towards the last task; nothing else moved.
  for (const DailyTaskVO& t : tasks().GetList()) {
    int expected = t.type == T::DailyLogin || t.type == T::FinishTask_5 ? 1 : 0;
    EXPECT_EQ(t.progress, expected) << static_cast<int>(t.type);
  }
}

TEST_F(DailyTasks, AListAskedForAfterFiveInTheMorningIsTheNewDays) {
  At(2027, 1, 15, 8, 0);
  Login();
  tasks().AddProgress(T::Revive_3, 2);
  tasks().RefreshIfDayOver();
  EXPECT_EQ(tasks().GetList()[1].progress, 2) << "the same day keeps its list";
  At(2027, 1, 16, 5, 0, 1);
  tasks().RefreshIfDayOver();
  EXPECT_EQ(tasks().GetList()[1].progress, 0);
  // No login follows the refresh here, so the first task stays at 0 where Login would have left it
  // at 1.
  EXPECT_EQ(tasks().GetList()[0].progress, 0);
}

}  // namespace
