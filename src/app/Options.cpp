#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace app {

namespace {
template <class T>
bool Number(std::string_view s, T& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return std::nullopt;
      }
      return std::string_view(argv[++i]);
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--has-window") {
      o.hasWindowProbe = true;
    } else if (a == "--data-dir" || a == "--script" || a == "--dump" || a == "--screenshot") {
      auto v = value();
      if (!v) return std::nullopt;
      std::string s(*v);
      if (a == "--data-dir") o.dataDir = s;
      if (a == "--script") o.script = s;
      if (a == "--dump") o.dump = s;
      if (a == "--screenshot") o.screenshot = s;
    } else if (a == "--seed") {
      auto v = value();
      unsigned long long n;
      if (!v || !Number(*v, n))
        return error = error.empty() ? "--seed needs a whole number" : error, std::nullopt;
      o.seed = n;
    } else if (a == "--start-time") {
      auto v = value();
      double t;
      if (!v || !Number(*v, t) || t < 0)
        return error = error.empty() ? "--start-time needs seconds since 1970" : error, std::nullopt;
      o.startTime = t;
    } else if (a == "--frames") {
      auto v = value();
      long long n;
      if (!v || !Number(*v, n) || n < 0)
        return error = error.empty() ? "--frames needs a count" : error, std::nullopt;
      o.frames = n;
    } else {
      error = "unknown option " + std::string(a);
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
