// scripts/check's layer rule on a copy of a small fixture tree: each planted include either breaks the
// order, and the report must name the file, the line and both layers, or keeps it, and the check passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource(VELMORA_SOURCE_DIR);

// The script is the source tree's own in every run, and only the tree it judges changes through
// --root. Single quotes keep the shell from splitting or expanding the paths.
CommandRun RunLayerCheck(const fs::path& root) {
  return RunCommand("'" + (kSource / "scripts" / "check").string() + "' --layers-only --root '" +
                    root.string() + "'");
}

// Appends one line to a file under the tree's src/ (making the file when there is none) and returns
// the line's number.
int Plant(const fs::path& root, const std::string& file, const std::string& line) {
  fs::path path = root / "src" / file;
  fs::create_directories(path.parent_path());
  // Counted before the line is added: a file of 6 lines gives 7, a new file gives 1. An existing
  // file must end in a line break, or the planted text would join its last line and the number
  // would be one too high.
  int lines = 0;
  if (std::ifstream in(path); in) {
    for (std::string text; std::getline(in, text);) ++lines;
  }
  std::ofstream(path, std::ios::app) << line << "\n";
  return lines + 1;
}

// The file is given relative to src/, while the report starts from the root and so includes src/.
struct PlantCase {
  const char* name;
  const char* file;
  const char* line;
  int status;
  const char* report;  // "{line}" stands for the planted line's number
};

// The innermost listed folder decides the layer: lib/base is base and lib/plugin is top, though
// both lie inside lib. Planting into an existing file leaves the count at 7, so a source file
// added to the fixture changes the texts here and in CleanTreePasses.
const PlantCase kCases[] = {
    {"UpwardFromNestedFolder", "lib/base/Clock.h", "#include \"lib/Timer.h\"", 1,
     "src/lib/base/Clock.h:{line}: includes lib/Timer.h of layer lib above its own layer base"},
    {"UpwardIntoNestedFolder", "lib/Timer.h", "#include \"lib/plugin/Plugin.h\"", 1,
     "src/lib/Timer.h:{line}: includes lib/plugin/Plugin.h of layer top above its own layer lib"},
    {"UpwardFromSource", "lib/Timer.cpp", "#include \"top/Game.h\"", 1,
     "src/lib/Timer.cpp:{line}: includes top/Game.h of layer top above its own layer lib"},
    {"UpwardThroughRelativePath", "lib/Timer.cpp", "#include \"../top/Game.h\"", 1,
     "src/lib/Timer.cpp:{line}: includes ../top/Game.h of layer top above its own layer lib"},
    {"UpwardFromSecondFolder", "lib/Timer.h", "  #  include \"app/Options.h\"", 1,
     "src/lib/Timer.h:{line}: includes app/Options.h of layer top above its own layer lib"},
    {"DownwardIsAllowed", "app/Main.cpp", "#include \"lib/base/Clock.h\"", 0, "layer order holds in 7 files"},
    {"SameLayerOtherFolder", "top/Game.h", "#include \"app/Options.h\"", 0, "layer order holds in 7 files"},
    {"AngleBracketsAreNotChecked", "lib/base/Clock.h", "#include <top/Game.h>", 0, "layer order holds"},
    {"FileInNoLayer", "stray/Loose.h", "#pragma once", 1,
     "src/stray/Loose.h: lies in no layer: add its folder to a layer in src/layers.txt"},
};

// Shows a failing case by its name instead of its raw bytes.
void PrintTo(const PlantCase& c, std::ostream* os) {
  *os << c.name;
}

// Every case plants into a fresh copy, so no planted line shifts the line numbers of another case
// or reaches the source tree. The folder goes away with the test object, which is why there is no
// TearDown.
class LayerCheckTest : public ::testing::TestWithParam<PlantCase> {
 protected:
  void SetUp() override {
    fs::copy(kSource / "tests" / "tools" / "check_fixture", root_.path(), fs::copy_options::recursive);
  }
  TempDir root_;
};

// Nothing is planted, so the fixture is checked in place. The output is compared whole, which also
// rules out stray warnings, as stderr is captured too.
TEST(LayerCheckFixture, CleanTreePasses) {
  CommandRun run = RunLayerCheck(kSource / "tests" / "tools" / "check_fixture");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "check: layer order holds in 7 files\n");
}

TEST_P(LayerCheckTest, ReportsPlantedInclude) {
  const PlantCase& c = GetParam();
  int line = Plant(root_.path(), c.file, c.line);
  std::string report = c.report;
  if (auto at = report.find("{line}"); at != std::string::npos) report.replace(at, 6, std::to_string(line));

  CommandRun run = RunLayerCheck(root_.path());
  EXPECT_EQ(run.status, c.status) << run.output;
  EXPECT_NE(run.output.find(report), std::string::npos) << "expected \"" << report << "\" in:\n"
                                                        << run.output;
}

INSTANTIATE_TEST_SUITE_P(Plants, LayerCheckTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlantCase>& plant) {
                           return std::string(plant.param.name);
                         });

// A table that cannot be understood ends with status 2, apart from the 1 of a broken layer order.
TEST(LayerCheckFixture, MalformedTableCannotRun) {
  TempDir root;
  fs::create_directories(root / "src");
  // The temporary stream closes at the end of the statement, so the table is fully written before
  // the script reads it.
  std::ofstream(root / "src" / "layers.txt") << "# a layer with no folder\nlonely\n";
  CommandRun run = RunLayerCheck(root.path());
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("layer lonely names no folder"), std::string::npos) << run.output;
}

}  // namespace
