/*
 * Reads whole numbers strictly and writes doubles so that they survive a round trip, using
 * from_chars and to_chars because these ignore the locale.
 */
#include "core/base/InvariantText.h"

#include <charconv>

#include "engine/text/NumberText.h"

namespace {
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  // from_chars takes a minus sign but no plus, so a leading plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text, a lone "+", a value too large for T and leftover characters as in "12a" all give
  // nothing.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}
std::optional<int> ParseInt(std::string_view text) {
  return ParseWhole<int>(text);
}

bool IsUnitNumberText(std::string_view text) {
  if (!text.empty() && std::string_view("KMBTPEZYS").find(text.back()) != std::string_view::npos)
    text.remove_suffix(1);
  return engine::ParseDouble(text).has_value();
}

std::string RoundTripText(double value) {
  char buf[32];
  // Without a precision to_chars writes the shortest exact form, at most 24 characters for a
  // double, so the buffer suffices.
  std::string s(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
  // The exponent as the general form writes it: upper-case, signed, at least two digits.
  auto e = s.find('e');
  if (e == std::string::npos) return s;
  std::string digits = s.substr(e + 1);
  char sign = digits[0] == '-' ? '-' : '+';
  if (digits[0] == '-' || digits[0] == '+') digits.erase(0, 1);
  // For 1e+300 the parts are "1", "+" and "300", giving "1E+300".
  return s.substr(0, e) + "E" + sign + std::string(digits.size() < 2 ? 1 : 0, '0') + digits;
}
