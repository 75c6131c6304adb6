#include <gtest/gtest.h>

#include "core/base/MergeUtils.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

namespace {

class MergeUtilsClock : public ::testing::Test {
 protected:
  void SetUp() override { rt.SetClock(std::make_unique<engine::ManualClock>(1700000000.25, 8 * 3600)); }
  engine::Runtime rt;
};

// Stamps and spans are universal seconds whatever the zone; only the local date moves with it.
TEST_F(MergeUtilsClock, StampsAndSpansIgnoreTheZoneTheLocalDateFollowsIt) {
  auto& clock = static_cast<engine::ManualClock&>(rt.clock());
  for (int offset : {8 * 3600, -5 * 3600, 0, 3600, 2 * 3600}) {
    SCOPED_TRACE(offset);
    clock.SetUtcOffset(offset);
    EXPECT_EQ(MergeUtils::GetCurrentTimeStamp(), 1700000000.0);
    EXPECT_EQ(MergeUtils::GetCurrentTime(), 1700000000.25);
    EXPECT_EQ(DateTime::Now().SecondsSince1970(), 1700000000.25 + offset);
    EXPECT_EQ(MergeUtils::GetCurrentTimeStampByTime(DateTime::Now()), 1700000000.0);
  }
  clock.SetUtcOffset(8 * 3600);
  EXPECT_EQ(MergeUtils::GetCurrentTimeStampByTime(DateTime::FromCivil(1970, 1, 1, 8)), 0.0);
}

TEST(MergeUtils, SecondToDateTimeAddsWithoutConversion) {
  DateTime t = MergeUtils::SecondToDateTime(1700000000.5);
  EXPECT_EQ(t.SecondsSince1970(), 1700000000.5);
  EXPECT_EQ(t.Year(), 2023);
  EXPECT_EQ(t.Month(), 11);
  EXPECT_EQ(t.Day(), 14);
  EXPECT_EQ(t.Hour(), 22);  // universal time, as the stamp is
}

TEST(MergeUtils, ParseSecondToDDHHMM) {
  const std::tuple<int, int, int, int> cases[] = {
      {0, 0, 0, 0},
      {59, 0, 0, 0},
      {3600, 0, 1, 0},
      {3725, 0, 1, 2},
      {90000, 1, 25, 0},
      {2073599, 23, 575, 59},
      {2073600, 24, 575, 60},  // from 24 days on the formula takes
                               // one hour off per 24 days
      {-3600, 0, 0, 0},
      {-86400, 0, 0, 0},
  };
  for (auto [n, day, hour, minute] : cases) {
    engine::log::LogCapture log;
    auto parts = MergeUtils::ParseSecondToDDHHMM(n);
    EXPECT_EQ(parts, (std::array<int, 3>{day, hour, minute})) << n;
    std::string line = "day === " + std::to_string(day) + " , hour = " + std::to_string(hour) +
                       " , mid = " + std::to_string(minute);
    EXPECT_EQ(log.messages(), std::vector<std::string>{line}) << n;
  }
}

TEST(MergeUtils, ParseSecondToDDHHMMFillsAFormat) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {3725, "{1}h {2}m", "1h 2m"},
      {3725, "{1:D2}:{2:d2}", "01:02"},
      {90000, "{0} days, {1} hours", "1 days, 25 hours"},
      {3725, "{{{1}}}", "{1}"},
      {3725, "{2}{2:D3}", "2002"},
  };
  for (auto [n, format, text] : cases) {
    engine::log::LogCapture log;
    EXPECT_EQ(MergeUtils::ParseSecondToDDHHMM(n, format), text) << format;
    EXPECT_TRUE(log.messages().empty()) << "the format form logs nothing";
  }
  for (const char* bad : {"{3}", "{1", "1}", "{x}", "{1:N2}", "{}", "{1:Dx}"})
    EXPECT_THROW(MergeUtils::ParseSecondToDDHHMM(60, bad), std::invalid_argument) << bad;
}

TEST(MergeUtils, UnitTexts) {
  const std::pair<float, const char*> cases[] = {{999.0f, "999"},      {1500.0f, "1.5K"}, {2000.0f, "2K"},
                                                 {1234567.0f, "1.2M"}, {0.0f, "0"},       {-2000.0f, "-2K"}};
  for (auto [v, text] : cases) EXPECT_EQ(MergeUtils::FloatToUnit(v), text) << text;
  EXPECT_EQ(MergeUtils::UnitToFloat("1.5K"), 1500.0f);
  EXPECT_EQ(MergeUtils::UnitToFloat("2M"), 2000000.0f);
  EXPECT_EQ(MergeUtils::UnitToFloat("3S"), 3.0f * 1e27f);
  EXPECT_THROW(MergeUtils::UnitToFloat("x"), std::invalid_argument);
}

}  // namespace
