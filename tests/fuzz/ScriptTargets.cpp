// The headless runner's script: any text parses to steps or to the error of its first bad line.
#include <optional>
#include <string>

#include "app/Script.h"
#include "fuzz/FuzzTargets.h"

namespace {

fuzz::Registrar script("script", [](std::string_view text) {
  std::optional<app::ScriptError> error;
  auto steps = app::ParseScript(std::string(text), error);
  if (error) {
    fuzz::Require(steps.empty(), "a script with an error still gave steps");
    fuzz::Require(error->line >= 1, "a script error names no line");
    fuzz::Require(!error->message.empty(), "a script error says nothing");
  }
  for (const auto& step : steps) fuzz::Require(step.line >= 1, "a step has no line");
  (void)app::SplitWords(std::string(text));
});

}  // namespace
