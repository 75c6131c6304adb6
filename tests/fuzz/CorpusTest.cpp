// Every fuzz target over its committed corpus: the seeds and each input a fuzzing run once broke on
// stay as regression cases of the ordinary test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (auto& [name, target] : fuzz::Targets()) names.push_back(name);
  return names;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The inputs of a target: its corpus folder and, for a table, the shipped table.
std::vector<std::filesystem::path> Inputs(const std::string& name) {
  std::vector<std::filesystem::path> files;
  std::filesystem::path dir = fuzz::CorpusDir(name);
  if (std::filesystem::is_directory(dir))
    for (auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.is_regular_file()) files.push_back(entry.path());
  const std::string table = "table_";
  if (name.rfind(table, 0) == 0)
    files.push_back(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets/Json" /
                    (name.substr(table.size()) + ".json"));
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzCorpus : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzCorpus, TakesEveryInputOfItsCorpus) {
  auto files = Inputs(GetParam());
  ASSERT_FALSE(files.empty()) << "no seed input for " << GetParam() << " in " << fuzz::CorpusDir(GetParam());
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    fuzz::Targets().at(GetParam())(Read(file));
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(TargetNames()),
                         [](const ::testing::TestParamInfo<std::string>& target) { return target.param; });

}  // namespace
