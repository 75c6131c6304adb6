#pragma once
// A date and time of day on a wall clock, with no time zone attached: seconds, with fraction, since
// 1 January 1970 00:00 on that clock. The device's local date-time is the engine clock's universal
// time plus its offset; a time stamp turned into a date-time without conversion reads as universal.
#include <compare>

class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(double secondsSince1970) : seconds_(secondsSince1970) {}
  // month 1..12, day 1..31.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
  // The device's local date and time now.
  static DateTime Now();

  constexpr double SecondsSince1970() const { return seconds_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // Seconds since midnight, with fraction.
  double TimeOfDay() const;

  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  double seconds_ = 0;
};
