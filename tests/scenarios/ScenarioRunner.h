#pragma once
// Runs the velmora executable headless on a script and collects its exit code, output and dump.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace scenario {

struct Result {
  int exitCode = -1;
  std::string output;  // stdout and stderr
  nlohmann::json dump;  // the --dump written at the end, when there is one
};

// A fresh data folder for one test, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes `script` to a file in `dir` and runs `velmora --headless --data-dir dir --script file --dump
// file` with the extra arguments.
Result Run(const TempDir& dir, const std::string& script, const std::string& extraArgs = "");

}  // namespace scenario
