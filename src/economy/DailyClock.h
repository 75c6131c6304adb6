#pragma once
// Local calendar days of the device, for the features counted in days: the time stamp of the local
// midnight, the local date of a time stamp, and local date-times as ticks of 100 ns since the year 1
// (the form the task day's end is saved in). Every conversion uses the device's zone now.
#include <cstdint>

#include "core/base/DateTime.h"

namespace daily_clock {

inline constexpr double kDay = 86400;
// Seconds from 0001-01-01 to 1970-01-01.
inline constexpr double kEpochSeconds = 62135596800.0;

// The device's local date-time of a universal time stamp.
DateTime LocalOf(double stamp);
// The time stamp of today's local 00:00.
double TodayMidnightStamp();
// Same local calendar day.
bool SameLocalDay(double stampA, double stampB);
std::int64_t TicksOf(const DateTime& local);
DateTime FromTicks(std::int64_t ticks);

}  // namespace daily_clock
