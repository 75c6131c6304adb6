/*
 * Turns the command line into an Options value and writes the text of --help. Parsing walks argv
 * once from left to right, fills one Options object and stops at the first argument it cannot
 * take, leaving the reason in the caller's string. The help text is put together from two tables,
 * the option list here and the step list of the script parser. The option table feeds only the
 * help, so a new option needs both a branch in the parser and a row in the table.
 */
#include "app/Options.h"

#include <charconv>
#include <string_view>

#include "app/Script.h"

namespace app {

namespace {
template <class T>
bool Number(std::string_view s, T& out) {
  // from_chars skips no blanks, takes no leading plus and stops at the first character it cannot
  // use. Comparing ptr with the end refuses leftovers: "12x" reads 12 but stops at the x, so it
  // fails. A value too large for T fails through ec.
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Moves i onto the next argument, so the loop never reads a value as an option. Whatever
    // follows is taken, even a word with dashes: "--script --dump" makes "--dump" the script's
    // file name.
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return std::nullopt;
      }
      return std::string_view(argv[++i]);
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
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
      // A missing value short-circuits before n is touched, and value() has then already set the
      // error, which is kept. That check relies on the caller passing in an empty string. The
      // comma makes the whole expression yield nullopt.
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

const std::vector<OptionInfo>& OptionList() {
  // Built on the first call and kept for the whole run, so callers may hold the reference.
  static const std::vector<OptionInfo> options = {
      {"--headless", "", "run without a window, in fixed frames of 1/60 s"},
      {"--script", "FILE", "steps to play headless, one a line, # starts a comment (steps below)"},
      {"--frames", "N",
       "frames to run after the script (default 0 with a script, " + std::to_string(kFramesWithoutScript) +
           " without); in the window, quit after N frames"},
      {"--dump", "FILE", "write the state as JSON at the end (headless)"},
      {"--data-dir", "DIR",
       "where the store and the settings live (default $VELMORA_DATA_DIR, "
       "else $XDG_DATA_HOME/velmora, else ~/.local/share/velmora)"},
      {"--seed", "N", "seed of every random draw"},
      {"--start-time", "EPOCH", "the wall clock at start, seconds since 1970 UTC"},
      {"--screenshot", "FILE", "run headless and write the last frame as a PNG (no display needed)"},
      {"--has-window", "", "exit 0 when a window can be opened here, else 1"},
      {"--help", "", "this text"},
  };
  return options;
}

std::string HelpText() {
  auto column = [](std::string left, const std::string& right) {
    // Pads to 28 characters so that the meanings line up: "--help" gets 22 blanks. A left side of
    // 28 or more is not cut but followed by two blanks.
    if (left.size() < 28)
      left.resize(28, ' ');
    else
      left += "  ";
    return "  " + left + right + "\n";
  };
  std::string text =
      "velmora: an idle airfield of mergeable planes, with shooter battles.\n\n"
      "  velmora                     the game in a window (needs a display)\n"
      "  velmora --headless          the game without a window; prints where it stands at the end\n"
      "  velmora --headless --script FILE   plays the steps of FILE\n\n"
      "Options:\n";
  for (const OptionInfo& o : OptionList())
    text += column(o.name + (o.value.empty() ? "" : " " + o.value), o.meaning);
  text += "\nScript steps:\n";
  for (const StepInfo& step : ScriptSteps()) text += column(step.usage, step.meaning);
  text +=
      "\nExit codes: 0 the run ended well (every expect held, or the game closed itself); 1 an expect "
      "failed, a step could not act or no window opens; 2 bad options or a bad script; 3 a configuration "
      "table is broken (the message names the table, the row and the field).\n";
  return text;
}

}  // namespace app
