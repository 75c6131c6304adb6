// The first run of a new user: a headless run without a script says what it did and how to go on,
// and `velmora --help` lists what the executable takes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "app/GameHost.h"
#include "app/HeadlessSummary.h"
#include "app/Options.h"
#include "app/Script.h"
#include "data/GameGlobalData.h"
#include "engine/device/DesktopBridge.h"
#include "engine/settings/DataDir.h"
#include "engine/text/NumberText.h"
#include "support/RunCommand.h"

namespace {

using scenario::TempDir;

std::string Velmora() {
  const char* bin = std::getenv("VELMORA_BIN");
  return std::string("'") + (bin && *bin ? bin : VELMORA_BIN_PATH) + "'";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  for (char c : text) {
    if (c != '\n') {
      line += c;
      continue;
    }
    out.push_back(line);
    line.clear();
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The summary of a fresh game after the frames a run without a script steps.
TEST(FirstRun, TheSummarySaysWhatRanWhereTheGameStandsWhereItIsSavedAndHowToGoOn) {
  TempDir dir;
  engine::SetDataDir(dir.path());
  app::HostConfig cfg;
  cfg.startTime = 1800000000;
  app::GameHost host(cfg);
  host.Start();
  host.Frames(app::kFramesWithoutScript);
  const double goldValue = GameGlobalData::gold;
  const std::string gold = engine::GeneralText(goldValue);
  auto text = app::HeadlessSummary(host.runtime(), dir.path() / "prefs.sqlite", false);

  // Once the game has closed itself no frame runs any more, and the summary says why it stopped.
  host.runtime().Get<engine::device::DesktopBridge>().SendMessage("CloseGame", "");
  host.Frames(600);
  EXPECT_TRUE(host.closeRequested());
  EXPECT_LT(host.runtime().time().frameCount(), app::kFramesWithoutScript + 20);
  auto closed = app::HeadlessSummary(host.runtime(), dir.path() / "prefs.sqlite", true);
  EXPECT_TRUE(Has(Lines(closed).at(0), "then the game closed itself")) << closed;
  host.Quit();
  engine::SetDataDir({});

  auto lines = Lines(text);
  ASSERT_EQ(lines.size(), 5u) << text;
  EXPECT_TRUE(Has(lines[0], "300 frames run headless (5.0 s of game time)")) << lines[0];
  EXPECT_FALSE(Has(lines[0], "closed")) << lines[0];
  EXPECT_TRUE(Has(lines[1], "on the board")) << lines[1];
  EXPECT_TRUE(Has(lines[1], "gold " + gold + ",")) << lines[1] << " (the game has " << gold << ")";
  EXPECT_GE(goldValue, 1000) << "a new game starts with 1000 and earns from its first plane";
  EXPECT_TRUE(Has(lines[1], "diamonds 0")) << lines[1];
  // A new game: one plane 1 on the first of six slots, the last two locked until a video.
  EXPECT_TRUE(Has(lines[2], "1 plane on 6 slots (2 locked)")) << lines[2];
  EXPECT_TRUE(Has(lines[3], "store: " + (dir.path() / "prefs.sqlite").string())) << lines[3];
  EXPECT_TRUE(Has(lines[4], "window")) << lines[4];
  EXPECT_TRUE(Has(lines[4], "velmora --headless --script FILE")) << lines[4];
  EXPECT_TRUE(Has(lines[4], "velmora --help")) << lines[4];
}

TEST(FirstRun, AHeadlessRunWithoutAScriptPrintsTheSummaryAndOneWithAScriptDoesNot) {
  TempDir dir;
  CommandRun plain = RunCommand(Velmora() + " --headless --data-dir '" + dir.path().string() + "'");
  ASSERT_EQ(plain.status, 0) << plain.output;
  EXPECT_TRUE(Has(plain.output, "300 frames run headless")) << plain.output;
  EXPECT_TRUE(Has(plain.output, "1 plane on 6 slots")) << plain.output;
  EXPECT_TRUE(Has(plain.output, "store: " + (dir.path() / "prefs.sqlite").string())) << plain.output;

  auto scripted = scenario::Run(dir, "frames 3\n");
  ASSERT_EQ(scripted.exitCode, 0) << scripted.output;
  EXPECT_FALSE(Has(scripted.output, "frames run headless")) << "a script says what it wants itself";
}

// The options and steps a user can give, as the README lists them; each is in the help, and each
// option the help lists is one the executable takes.
TEST(FirstRun, HelpListsEveryOptionAndEveryScriptStep) {
  CommandRun run = RunCommand(Velmora() + " --help");
  ASSERT_EQ(run.status, 0) << run.output;
  for (const char* option : {"--headless", "--script FILE", "--frames N", "--dump FILE", "--data-dir DIR",
                             "--seed N", "--start-time EPOCH", "--screenshot FILE", "--has-window", "--help"})
    EXPECT_TRUE(Has(run.output, std::string("  ") + option)) << option;
  for (const char* step :
       {"frames N", "wait SECONDS", "tap PATH", "drag PATH PATH", "press X Y", "move X Y", "release X Y",
        "send NAME", "native MESSAGE", "clock +SECONDS", "background SECONDS", "restart",
        "expect KEY OP VALUE", "until KEY OP VALUE", "dump FILE"})
    EXPECT_TRUE(Has(run.output, std::string("  ") + step)) << step;
  EXPECT_TRUE(Has(run.output, "Exit codes")) << run.output;

  for (const app::OptionInfo& o : app::OptionList()) {
    std::vector<std::string> words = {"velmora", o.name};
    if (!o.value.empty()) words.push_back(o.value == "FILE" || o.value == "DIR" ? "x" : "7");
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    std::string error;
    EXPECT_TRUE(app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error))
        << o.name << ": " << error;
  }
  for (const app::StepInfo& step : app::ScriptSteps()) {
    std::optional<app::ScriptError> err;
    app::ParseScript(step.name, err);
    EXPECT_FALSE(err && Has(err->message, "unknown step")) << step.name;
  }
}

TEST(FirstRun, ABadOptionPointsAtTheHelp) {
  CommandRun run = RunCommand(Velmora() + " --no-such-option");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(Has(run.output, "unknown option --no-such-option")) << run.output;
  EXPECT_TRUE(Has(run.output, "velmora --help")) << run.output;
}

// A data folder that cannot be made is said plainly, with the folder, and the game ends with the
// status of a game that cannot start rather than aborting.
TEST(FirstRun, ADataFolderThatCannotBeMadeIsAClearError) {
  TempDir root;
  { std::ofstream(root.path() / "file") << "x"; }
  const std::string dir = (root.path() / "file" / "sub").string();
  CommandRun run = RunCommand(Velmora() + " --headless --frames 1 --data-dir '" + dir + "'");
  EXPECT_EQ(run.status, 3) << run.output;
  EXPECT_TRUE(Has(run.output, "the game cannot start: data directory " + dir)) << run.output;
}

}  // namespace
