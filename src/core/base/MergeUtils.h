#pragma once
// The game's two clocks, the day-hour-minute split and unit number texts.
//
// The time stamp (whole seconds since 1970 in universal time) is what is saved and compared across
// runs; the span clock (GetCurrentTime: the same universal seconds, with fraction) measures spans
// within one run. Both are universal, so a daylight-saving change or a new time zone moves no span;
// the local wall clock (DateTime::Now) is only for what is counted in local days and hours.
#include <array>
#include <string>
#include <string_view>

#include "core/base/DateTime.h"
#include "core/base/GameUtils.h"

class MergeUtils {
 public:
  static double GetCurrentTimeStamp();
  // The time stamp of a local date-time.
  static double GetCurrentTimeStampByTime(const DateTime& t);
  // Seconds since 1970 in universal time, with fraction: the clock spans are measured on.
  static double GetCurrentTime();
  // The date-time `seconds` after 1970-01-01 00:00, without time-zone conversion.
  static DateTime SecondToDateTime(double seconds);

  // (day, hour, minute) of n seconds: hour counts every whole hour of spans under 24 days (days are
  // not taken off), minute the minutes within the hour; each at least 0. Logs the three values.
  static std::array<int, 3> ParseSecondToDDHHMM(int n);
  // `format` with day, hour and minute as arguments {0}, {1} and {2} (engine::FormatStrict's
  // placeholders); an argument may ask for a minimum digit count as {1:D2}; "{{" and "}}" stand for
  // braces. Throws std::invalid_argument, quoting the format, for anything else in braces.
  static std::string ParseSecondToDDHHMM(int n, std::string_view format);

  static float UnitToFloat(std::string_view text) { return GameUtils::UnitToFloat(text); }
  static std::string FloatToUnit(float value) { return GameUtils::FloatToUnit(value); }
};
