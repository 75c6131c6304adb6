// The velmora executable: the windowed game; the headless runner with --headless; with
// --screenshot the runner draws its last frame offscreen into a PNG; --help says how to use it.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "app/HeadlessSummary.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/WindowedGame.h"
#include "engine/json/Record.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Window.h"
#include "engine/settings/DataDir.h"
#include "engine/store/PreferenceStore.h"

namespace {

// Plays the script, then the extra frames, then writes the outputs asked for. The script is read
// and parsed before the host exists, so a bad one ends the run without starting a game.
int RunHeadless(const app::Options& o) {
  std::vector<app::Step> steps;
  if (o.script) {
    std::ifstream in(*o.script);
    if (!in) {
      std::fprintf(stderr, "cannot read script %s\n", o.script->c_str());
      return app::kBadScript;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::optional<app::ScriptError> err;
    steps = app::ParseScript(ss.str(), err);
    if (err) {
      std::fprintf(stderr, "%s line %d: %s\n", o.script->c_str(), err->line, err->message.c_str());
      return app::kBadScript;
    }
  }
  app::HostConfig cfg;
  cfg.startTime = o.startTime ? *o.startTime : engine::SystemClock().Now();
  if (o.seed) cfg.seed = *o.seed;
  app::GameHost host(cfg);
  host.Start();
  app::HeadlessRunner runner(host);
  app::ExitCode code = runner.Run(steps);
  // Extra frames run only after a script that went well, so a failed run stays where it failed. An
  // explicit --frames wins; otherwise a script adds none, and a run without one steps 300 frames,
  // 5 s at 1/60 s each.
  if (code == app::kOk) host.Frames(o.frames ? *o.frames : (o.script ? 0 : app::kFramesWithoutScript));
  // Written after a failed run too, so the state at the failure can be looked at. A write error
  // changes the exit code only when nothing failed earlier; the screenshot follows the same rule.
  if (o.dump && !app::WriteDump(host.runtime(), *o.dump)) {
    std::fprintf(stderr, "cannot write dump %s\n", o.dump->c_str());
    if (code == app::kOk) code = app::kExpectFailed;
  }
  // Drawn only here: the runner's frames stay free of any drawing library.
  std::string error;
  if (o.screenshot && !engine::render::SaveScreenshot(host.runtime(), *o.screenshot, error)) {
    std::fprintf(stderr, "cannot write screenshot %s: %s\n", o.screenshot->c_str(), error.c_str());
    if (code == app::kOk) code = app::kExpectFailed;
  }
  // Without a script nobody asked anything of the run: say what it did and how to go on.
  if (!o.script)
    std::fputs(app::HeadlessSummary(host.runtime(), engine::DataDir() / engine::PreferenceStore::kFileName,
                                    host.closeRequested())
                   .c_str(),
               stdout);
  // Comes last because the dump, the screenshot and the summary all read the live runtime.
  host.Quit();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = app::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "velmora: %s (velmora --help lists the options)\n", error.c_str());
    return app::kBadScript;
  }
  // Checked after parsing, so a bad option next to --help still ends in an error.
  if (options->help) {
    std::fputs(app::HelpText().c_str(), stdout);
    return 0;
  }
  // Answers through the exit code alone, before a data directory is set or a game is started.
  if (options->hasWindowProbe) return engine::render::Window::CanOpen() ? 0 : 1;
  // Set before either way of running starts, so both work in the chosen directory.
  if (options->dataDir) engine::SetDataDir(*options->dataDir);
  // The windowed run looks at neither option, so they are refused here instead of being silently
  // dropped. --screenshot counts as headless, as the choice below shows.
  if (!options->headless && !options->screenshot && (options->script || options->dump)) {
    std::fprintf(stderr, "velmora: --script and --dump need --headless or --screenshot\n");
    return app::kBadScript;
  }
  // A broken table or data directory is reported in one line with its own exit code; other
  // exceptions are not caught here.
  try {
    if (options->headless || options->screenshot) return RunHeadless(*options);
    return app::RunWindowed(*options);
  } catch (const engine::json::TableError& e) {
    std::fprintf(stderr, "velmora: the game cannot start: %s\n", e.what());
    return app::kCannotStart;
  } catch (const engine::DataDirError& e) {
    std::fprintf(stderr, "velmora: the game cannot start: %s\n", e.what());
    return app::kCannotStart;
  }
}
