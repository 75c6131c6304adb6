/*
 * Turns floating-point numbers into text and back with to_chars and from_chars, which ignore the
 * locale. Both GeneralText overloads share General and differ only in digit count, and both
 * parsers share Parse. FixedText borrows General for NaN and the infinities.
 */
#include "engine/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <class T>
std::string General(T v, int digits) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // Catches -0.0 too, since it compares equal to 0; to_chars would write "-0".
  if (v == 0) return "0";
  char buf[64];
  auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits).ptr;
  std::string s(buf, end);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  // The sign is taken off by hand because from_chars accepts no leading plus.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars would also take "inf" and "nan", and a second sign.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
    return std::nullopt;
  T v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  // from_chars stops at the first character it cannot use, so "1,000" ends at the comma and is
  // refused.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return negative ? -v : v;
}

}  // namespace

std::string GeneralText(float v) {
  return General(v, 7);
}
std::string GeneralText(double v) {
  return General(v, 15);
}

std::string FixedText(double v, int decimals) {
  if (!std::isfinite(v)) return General(v, 15);
  decimals = std::clamp(decimals, 0, 17);
  char buf[400];  // the largest double has 309 digits
  auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals).ptr;
  std::string s(buf, end);
  // -0.004 at two decimals arrives as "-0.00" and leaves as "0.00"; "-0.10" contains a 1 and keeps
  // its sign.
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::optional<float> ParseFloat(std::string_view text) {
  return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
  return Parse<double>(text);
}

}  // namespace engine
