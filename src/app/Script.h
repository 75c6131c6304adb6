#pragma once
// The headless runner's script: one step a line, '#' starts a comment, "double quotes" group words.
#include <optional>
#include <string>
#include <vector>

#include "data/GameEnums.h"

namespace app {

// The enum bodies a script can send, by their names.
std::optional<LevelType> LevelTypeFromName(const std::string& name);
// The name of a battle kind, as LevelTypeFromName reads it.
const char* LevelTypeName(LevelType type);
std::optional<TryOutType> TryOutTypeFromName(const std::string& name);

struct Step {
  enum class Kind {
    Frames,
    Wait,
    Tap,
    Drag,
    Press,
    Move,
    Release,
    Type,
    Erase,
    Send,
    Native,
    Clock,
    Background,
    Restart,
    Expect,
    Until,
    Dump,
    Drop,
    Cube
  };
  Kind kind;
  int line = 0;
  std::vector<std::string> args;  // the words after the step's name
  double number = 0;              // frames, seconds, or the first coordinate
  double number2 = 0;             // the second coordinate
  double number3 = 0;             // a third number (a cube's hit points)
  int id = 0;                     // a table id, or an int body
};

// Every step the runner plays: the parser knows the steps by these names, and --help lists them.
struct StepInfo {
  const char* name;
  Step::Kind kind;
  const char* usage;    // the step with its arguments
  const char* meaning;  // one line
};
const std::vector<StepInfo>& ScriptSteps();

struct ScriptError {
  int line;
  std::string message;
};

// Parses a whole script; the first bad line is reported.
std::vector<Step> ParseScript(const std::string& text, std::optional<ScriptError>& error);

// Splits a line into words; double quotes keep spaces inside a word.
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace app
