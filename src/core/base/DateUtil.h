#pragma once
// Calendar tests on date-times.
#include "core/base/DateTime.h"
#include "core/base/Singleton.h"

class DateUtil : public Singleton<DateUtil> {
 public:
  // Same year, month and day; the time of day does not count.
  bool IsSameDay(const DateTime& d1, const DateTime& d2) const {
    return d1.Year() == d2.Year() && d1.Month() == d2.Month() && d1.Day() == d2.Day();
  }
};
