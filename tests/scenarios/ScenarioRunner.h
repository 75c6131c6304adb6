#pragma once
// Runs the velmora executable headless on a script and collects its exit code, output and dump.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace scenario {

struct Result {
  int exitCode = -1;
  std::string output;   // stdout and stderr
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

// Universal time without daylight saving: what a run gets unless it asks for another zone, so
// that no scenario depends on the machine's zone.
inline constexpr const char* kUtc = "UTC0";

// Writes `script` to a file in `dir` and runs `velmora --headless --data-dir dir --script file --dump
// file` with the extra arguments, in the time zone `timeZone` (a TZ value).
Result Run(const TempDir& dir, const std::string& script, const std::string& extraArgs = "",
           const std::string& timeZone = kUtc);

// Saved values in the store of `dir` before the first start.
void Seed(const TempDir& dir, const std::vector<std::pair<std::string, int>>& ints,
          const std::vector<std::pair<std::string, std::string>>& texts = {});

// A shipped table, assets/Json/<name>.json.
nlohmann::json ShippedTable(const std::string& name);

// The shipped assets in `assets` (the folders linked, the tables copied) with the table `name`
// replaced by `rows`; a run sees them with VELMORA_ASSETS set to that folder.
void CopyAssetsWithTable(const TempDir& assets, const std::string& name, const nlohmann::json& rows);

// The script step that dumps to `name` in `dir`, with its line end.
std::string DumpStep(const TempDir& dir, const std::string& name);

// A JSON file in `dir` (a dump the script wrote).
nlohmann::json ReadJson(const TempDir& dir, const std::string& name);

// Fills this process's LanguageConfig with the English texts, the ones the runner shows when
// LANGUAGE is "en".
void UseEnglishTexts();

// The entry of the dump's object list at `path`, or null.
const nlohmann::json* DumpedObject(const nlohmann::json& dump, const std::string& path);
// The text of the dumped label at `path`, or a text saying there is none.
std::string Text(const nlohmann::json& dump, const std::string& path);
// Whether the dumped object at `path` exists and is active.
bool Active(const nlohmann::json& dump, const std::string& path);

}  // namespace scenario
