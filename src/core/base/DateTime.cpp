/*
 * Converts between calendar fields and the single count of seconds that a DateTime holds. The date
 * getters go through Civil and the time getters through TimeOfDay, and both split the count at the
 * same floored day boundary, so date and time agree.
 */
#include "core/base/DateTime.h"

#include <chrono>
#include <cmath>

#include "engine/Runtime.h"

namespace {
constexpr double kDay = 86400;

std::chrono::year_month_day Civil(double seconds) {
  // Floor, not truncation, keeps times before 1970 right: -1 second falls on day -1, 31 December
  // 1969, with a TimeOfDay of 86399.
  auto days = static_cast<int>(std::floor(seconds / kDay));
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, double second) {
  // A day past the month's end runs on into the next month: 31 April becomes 1 May.
  std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                             std::chrono::day{static_cast<unsigned>(day)}};
  double days = static_cast<double>(date.time_since_epoch().count());
  // Hour, minute and second are simply added, so hour 24 gives midnight of the following day.
  return DateTime(days * kDay + hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::Now() {
  auto& clock = engine::Runtime::Current().clock();
  return DateTime(clock.Now() + clock.UtcOffsetSeconds());
}

int DateTime::Year() const {
  return static_cast<int>(Civil(seconds_).year());
}
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(Civil(seconds_).month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(Civil(seconds_).day()));
}
int DateTime::Hour() const {
  return static_cast<int>(TimeOfDay() / 3600);
}
int DateTime::Minute() const {
  return static_cast<int>(std::fmod(TimeOfDay(), 3600) / 60);
}
int DateTime::Second() const {
  return static_cast<int>(std::fmod(TimeOfDay(), 60));
}
double DateTime::TimeOfDay() const {
  return seconds_ - std::floor(seconds_ / kDay) * kDay;
}
