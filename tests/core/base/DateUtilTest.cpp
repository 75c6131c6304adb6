#include <gtest/gtest.h>

#include "core/base/DateUtil.h"
#include "engine/Runtime.h"

namespace {

TEST(DateTime, CivilFieldsFromWallClockSeconds) {
  const std::tuple<double, int, int, int, int, int, int> cases[] = {
      {0, 1970, 1, 1, 0, 0, 0},
      {951782400 + 3661.5, 2000, 2, 29, 1, 1, 1},  // leap day
      {1704067199, 2023, 12, 31, 23, 59, 59},
      {-1, 1969, 12, 31, 23, 59, 59},
  };
  for (auto [s, y, mo, d, h, mi, sec] : cases) {
    DateTime t(s);
    EXPECT_EQ(t.Year(), y) << s;
    EXPECT_EQ(t.Month(), mo) << s;
    EXPECT_EQ(t.Day(), d) << s;
    EXPECT_EQ(t.Hour(), h) << s;
    EXPECT_EQ(t.Minute(), mi) << s;
    EXPECT_EQ(t.Second(), sec) << s;
  }
  EXPECT_EQ(DateTime::FromCivil(2000, 2, 29, 1, 1, 1.5).SecondsSince1970(), 951782400 + 3661.5);
}

TEST(DateTime, NowIsTheLocalWallClock) {
  engine::Runtime rt;
  rt.SetClock(std::make_unique<engine::ManualClock>(1704067199.5, 3600));  // 23:59:59.5 UTC, one hour east
  DateTime now = DateTime::Now();
  EXPECT_EQ(now.SecondsSince1970(), 1704067199.5 + 3600);
  EXPECT_EQ(now.Year(), 2024);
  EXPECT_EQ(now.Hour(), 0);
}

TEST(DateUtil, IsSameDayComparesTheCalendarDateOnly) {
  auto& util = DateUtil::Instance();
  const std::tuple<DateTime, DateTime, bool> cases[] = {
      {DateTime::FromCivil(2024, 5, 1, 0, 0, 0), DateTime::FromCivil(2024, 5, 1, 23, 59, 59.9), true},
      {DateTime::FromCivil(2024, 5, 1, 23, 59, 59), DateTime::FromCivil(2024, 5, 2), false},
      {DateTime::FromCivil(2024, 5, 1), DateTime::FromCivil(2023, 5, 1), false},
      {DateTime::FromCivil(2024, 5, 1), DateTime::FromCivil(2024, 6, 1), false},
  };
  for (auto [a, b, same] : cases) {
    EXPECT_EQ(util.IsSameDay(a, b), same) << a.SecondsSince1970() << " " << b.SecondsSince1970();
    EXPECT_EQ(util.IsSameDay(b, a), same);
  }
}

}  // namespace
