#pragma once
// Command-line options of the velmora executable.
#include <optional>
#include <string>
#include <vector>

namespace app {

// Frames a headless run without a script and without --frames steps: through the loading scene
// (about 3 s) and two seconds of the board.
inline constexpr long long kFramesWithoutScript = 300;

struct Options {
  bool help = false;  // --help: print HelpText() and exit 0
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

// Every option ParseOptions takes, as --help lists it.
struct OptionInfo {
  std::string name;     // "--frames"
  std::string value;    // its value's placeholder ("N"), or "" for a switch
  std::string meaning;  // one line
};
const std::vector<OptionInfo>& OptionList();

// What `velmora --help` prints: the ways to run, the options, the script steps and the exit codes.
std::string HelpText();

}  // namespace app
