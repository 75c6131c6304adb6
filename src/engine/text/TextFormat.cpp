/*
 * Fills numbered placeholders in a format string from a list of arguments. FormatList and
 * FormatListStrict both run Walk, which copies plain text and cuts out each placeholder; Fill
 * splits that into index and pattern and has FormatArg::Write render the argument. A misfit
 * travels back as false from Write through Fill to Walk, and only there does the strict pointer
 * decide between throwing and leaving the text as written.
 */
#include "engine/text/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/log/Log.h"

namespace engine {

namespace {

template <class F>
std::string Shortest(F v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string Fixed(double v, int decimals) {
  // Large enough for the longest result: sign, 309 digits, point and 99 decimals make 410
  // characters, and SplitPattern refuses counts above 99.
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// Puts a comma before each later digit whose distance to the point is a multiple of three. In
// "-1234567.50" the whole part ends at 8, so commas go in at 2 and 5, giving "-1,234,567.50".
std::string Grouped(const std::string& fixed) {
  std::size_t start = fixed[0] == '-' ? 1 : 0;
  std::size_t dot = fixed.find('.');
  std::size_t end = dot == std::string::npos ? fixed.size() : dot;
  std::string out = fixed.substr(0, start);
  for (std::size_t i = start; i < end; ++i) {
    // Without the start test, "-123" would become "-,123".
    if (i > start && (end - i) % 3 == 0) out += ',';
    out += fixed[i];
  }
  out += fixed.substr(end);
  return out;
}

// "d2" -> ('d', 2); a letter alone has no count (-1).
bool SplitPattern(std::string_view pattern, char& kind, int& count) {
  if (pattern.empty()) return false;
  // Setting this bit lowers an ASCII capital, so "D2" and "d2" mean the same.
  kind = static_cast<char>(pattern[0] | 0x20);
  count = -1;
  if (pattern.size() == 1) return true;
  int n = 0;
  auto r = std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), n);
  if (r.ec != std::errc() || r.ptr != pattern.data() + pattern.size() || n > 99) return false;
  count = n;
  return true;
}

// Whether a strict format's pattern keeps within `limits`: an allowed letter, then digits if any.
bool Allows(const FormatLimits& limits, std::string_view pattern) {
  if (pattern.empty()) return true;
  if (limits.kinds.find(static_cast<char>(pattern[0] | 0x20)) == std::string_view::npos) return false;
  std::string_view digits = pattern.substr(1);
  if (digits.empty()) return true;
  unsigned count = 0;  // unsigned: a sign is not a digit
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  return r.ec == std::errc() && r.ptr == digits.data() + digits.size() && count <= limits.maxCount;
}

// `placeholder` ("{0:d2}") filled from `args` onto `out`, or false when it does not fit.
bool Fill(std::string_view placeholder, const std::vector<FormatArg>& args, const FormatLimits* strict,
          std::string& out) {
  std::string_view inner = placeholder.substr(1, placeholder.size() - 2);
  std::string_view pattern;
  if (auto colon = inner.find(':'); colon != std::string_view::npos) {
    pattern = inner.substr(colon + 1);
    inner = inner.substr(0, colon);
  }
  std::size_t index = 0;
  // The index is unsigned, so "-1" fails to parse, and the whole text must be used up, so "{0x}"
  // fails as well.
  auto r = std::from_chars(inner.data(), inner.data() + inner.size(), index);
  bool numeric = !inner.empty() && r.ec == std::errc() && r.ptr == inner.data() + inner.size();
  if (!numeric || index >= args.size() || (strict && !Allows(*strict, pattern))) return false;
  std::string piece;
  if (!args[index].Write(pattern, piece)) return false;
  out += piece;
  return true;
}

// The one walk over a format for both forms; `strict` null is the lenient form.
std::string Walk(std::string_view format, const std::vector<FormatArg>& args, const FormatLimits* strict) {
  auto malformed = [&] {
    return std::invalid_argument("malformed text format: \"" + std::string(format) + "\"");
  };
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    // Doubled braces are tested first, so "{{0}}" comes out as "{0}" and its 0 is never looked up.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    // A closing brace that gets this far has no partner and is handled like an unclosed opening
    // one.
    auto close = c == '{' ? format.find('}', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      if (strict && (c == '{' || c == '}')) throw malformed();
      out += c;
      ++i;
      continue;
    }
    std::string_view placeholder = format.substr(i, close - i + 1);
    if (!Fill(placeholder, args, strict, out)) {
      if (strict) throw malformed();
      log::Warn("text format \"{}\": placeholder {} left as written", format, placeholder);
      out += placeholder;
    }
    // Goes on after the placeholder in the format, so braces inside an argument's text are not
    // expanded.
    i = close + 1;
  }
  return out;
}

}  // namespace

bool FormatArg::Write(std::string_view pattern, std::string& out) const {
  if (pattern.empty()) {
    if (auto* i = std::get_if<std::int64_t>(&value_))
      out += std::to_string(*i);
    else if (auto* f = std::get_if<float>(&value_))
      out += Shortest(*f);
    else if (auto* d = std::get_if<double>(&value_))
      out += Shortest(*d);
    else
      out += std::get<std::string>(value_);
    return true;
  }
  char kind;
  int count;
  if (!SplitPattern(pattern, kind, count)) return false;
  // Text takes no pattern, and neither does a bool, which is stored as "True" or "False".
  if (std::holds_alternative<std::string>(value_)) return false;
  double number = 0;
  if (auto* i = std::get_if<std::int64_t>(&value_))
    number = static_cast<double>(*i);
  else if (auto* f = std::get_if<float>(&value_))
    number = *f;
  else
    number = std::get<double>(value_);
  switch (kind) {
    case 'd': {
      auto* i = std::get_if<std::int64_t>(&value_);
      if (!i) return false;  // as in the texts' origin, d is for whole numbers only
      // Negated as unsigned because the lowest int64 has no positive counterpart.
      std::string digits = std::to_string(*i < 0 ? -static_cast<unsigned long long>(*i) : *i);
      // The count covers digits without the sign: -5 with d3 gives "-005".
      if (count > 0 && static_cast<int>(digits.size()) < count) digits.insert(0, count - digits.size(), '0');
      out += (*i < 0 ? "-" : "") + digits;
      return true;
    }
    case 'f':
      if (!std::isfinite(number)) return false;
      // A letter alone arrives as count -1, which means two decimals here: 3 with "f" prints
      // "3.00".
      out += Fixed(number, count < 0 ? 2 : count);
      return true;
    case 'n':
      if (!std::isfinite(number)) return false;
      out += Grouped(Fixed(number, count < 0 ? 2 : count));
      return true;
    default:
      return false;
  }
}

std::string FormatList(std::string_view format, const std::vector<FormatArg>& args) {
  return Walk(format, args, nullptr);
}

std::string FormatListStrict(std::string_view format, const std::vector<FormatArg>& args,
                             const FormatLimits& limits) {
  return Walk(format, args, &limits);
}

}  // namespace engine
