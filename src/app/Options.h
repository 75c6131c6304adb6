#pragma once
// Command-line options of the velmora executable.
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  bool hasWindowProbe = false;  // --has-window: exit 0 when a window can be opened
  std::optional<std::string> dataDir;
  std::optional<unsigned long long> seed;
  std::optional<double> startTime;
  std::optional<long long> frames;
  std::optional<std::string> script;
  std::optional<std::string> dump;
  std::optional<std::string> screenshot;
};

// Parses argv; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

}  // namespace app
