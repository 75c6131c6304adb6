/*
 * Converts between universal stamps, local date-times and ticks, with a local DateTime counting
 * its seconds from 1970 in local time.
 */
#include "economy/DailyClock.h"

#include <cmath>

#include "core/base/DateUtil.h"
#include "core/base/MergeUtils.h"
#include "engine/Runtime.h"

namespace daily_clock {

DateTime LocalOf(double stamp) {
  return DateTime(stamp + engine::Runtime::Current().clock().UtcOffsetSeconds());
}

double TodayMidnightStamp() {
  double local = DateTime::Now().SecondsSince1970();
  // Flooring has to happen in local seconds, 200000 becoming 172800, before the result is turned
  // back into a universal stamp.
  return MergeUtils::GetCurrentTimeStampByTime(DateTime(std::floor(local / kDay) * kDay));
}

bool SameLocalDay(double stampA, double stampB) {
  return DateUtil::Instance().IsSameDay(LocalOf(stampA), LocalOf(stampB));
}

std::int64_t TicksOf(const DateTime& local) {
  return static_cast<std::int64_t>(std::llround((local.SecondsSince1970() + kEpochSeconds) * 1e7));
}

DateTime FromTicks(std::int64_t ticks) {
  return DateTime(static_cast<double>(ticks) / 1e7 - kEpochSeconds);
}

}  // namespace daily_clock
