#include "core/base/MergeUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/log/Log.h"

namespace {

std::array<int, 3> Split(int n) {
  int hour = n / 3600 - n / 2073600;  // 2073600 s are 24 days
  return {std::max(0, n / 86400), std::max(0, hour), std::max(0, n / 60 - 60 * hour)};
}

std::string Fill(std::string_view format, const std::array<int, 3>& args) {
  auto bad = [&] {
    return std::invalid_argument("not a day-hour-minute format: \"" + std::string(format) + "\"");
  };
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '}') throw bad();
    if (c != '{') {
      out += c;
      continue;
    }
    auto close = format.find('}', i);
    if (close == std::string_view::npos) throw bad();
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::string_view pattern;
    if (auto colon = item.find(':'); colon != std::string_view::npos) {
      pattern = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    unsigned index = 0, width = 0;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
    if (ec != std::errc() || end != item.data() + item.size() || item.empty() || index >= args.size())
      throw bad();
    if (!pattern.empty()) {
      if (pattern[0] != 'D' && pattern[0] != 'd') throw bad();
      auto [wend, wec] = std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), width);
      if ((pattern.size() > 1 && (wec != std::errc() || wend != pattern.data() + pattern.size())) || width > 32)
        throw bad();
    }
    std::string digits = std::to_string(args[index]);  // never negative
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    out += digits;
    i = close;
  }
  return out;
}

}  // namespace

double MergeUtils::GetCurrentTimeStamp() {
  return GameUtils::GetCurrentTime();
}

double MergeUtils::GetCurrentTimeStampByTime(const DateTime& t) {
  return std::trunc(t.SecondsSince1970() - engine::Runtime::Current().clock().UtcOffsetSeconds());
}

double MergeUtils::GetCurrentTime() {
  return DateTime::Now().SecondsSince1970();
}

DateTime MergeUtils::SecondToDateTime(double seconds) {
  return DateTime(seconds);
}

std::array<int, 3> MergeUtils::ParseSecondToDDHHMM(int n) {
  auto parts = Split(n);
  engine::log::Info("day === {} , hour = {} , mid = {}", parts[0], parts[1], parts[2]);
  return parts;
}

std::string MergeUtils::ParseSecondToDDHHMM(int n, std::string_view format) {
  return Fill(format, Split(n));
}
