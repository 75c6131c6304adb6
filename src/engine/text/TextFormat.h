#pragma once
// Composite formatting as the game's texts are written: "{0}" is the first argument, "{1:d2}" the
// second as an integer of at least two digits; "{{" and "}}" are literal braces. Formats: dN / DN
// (integer, zero-padded), fN / FN (fixed decimals), nN / NN (fixed with thousands separators).
// Without a format, whole numbers print plainly and others in their shortest exact form.
// A placeholder with no argument, or a format that does not fit its argument, is left as written
// and logged: a bad text from a table shows up on screen instead of ending the game. Formats the
// code itself writes can use the strict form, which throws instead.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class FormatArg {
 public:
  template <class T>
  requires std::is_integral_v<T> FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
  FormatArg(bool v) : value_(std::string(v ? "True" : "False")) {}
  FormatArg(float v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(const char* v) : value_(std::string(v)) {}
  FormatArg(std::string_view v) : value_(std::string(v)) {}
  FormatArg(const std::string& v) : value_(v) {}

  // The argument formatted by `pattern` (the part after ':'), or false when the pattern does not apply.
  bool Write(std::string_view pattern, std::string& out) const;

 private:
  std::variant<std::int64_t, float, double, std::string> value_;
};

std::string FormatList(std::string_view format, const std::vector<FormatArg>& args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
  return FormatList(format, std::vector<FormatArg>{FormatArg(args)...});
}

// What a strict format may ask of its arguments: the pattern letters (lower case) and the largest
// digit count. A caller with a narrower format of its own, as whole numbers only, says so here.
struct FormatLimits {
  std::string_view kinds = "dfn";
  unsigned maxCount = 99;
};

// As FormatList, but where that would leave text as written (a placeholder without its argument or
// whose pattern does not fit it, a lone brace) or the pattern is outside `limits` (a count that is
// not plain digits among them), throws std::invalid_argument quoting the format, and logs nothing.
std::string FormatListStrict(std::string_view format, const std::vector<FormatArg>& args,
                             const FormatLimits& limits = {});

template <class... A>
std::string FormatStrict(std::string_view format, const A&... args) {
  return FormatListStrict(format, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace engine
