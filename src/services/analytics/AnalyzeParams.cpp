/*
 * Keys are found by a linear search that keeps first-set order, and floats are formatted
 * independently of the locale.
 */
#include "services/analytics/AnalyzeParams.h"

#include <charconv>

void AnalyzeParams::Set(const std::string& key, const std::string& value) {
  for (auto& e : entries_)
    if (e.first == key) {
      e.second = value;
      return;
    }
  entries_.emplace_back(key, value);
}

std::string AnalyzeParams::FloatText(float value) {
  char buf[32];
  // Large values switch to an exponent: 12345678 gives "1.234568e+07". A failed conversion gives
  // an empty string.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  return std::string(buf, ec == std::errc() ? end : buf);
}
