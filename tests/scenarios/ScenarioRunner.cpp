/*
 * Runs the game as a child process on a throwaway data folder and hands back what it printed, its
 * status and its JSON dump. The folder links the steps: Seed fills its store before Run, the
 * script may write further dumps there, and ReadJson loads them while the TempDir lives. The
 * lookup helpers then search a parsed dump by object path.
 */
#include "ScenarioRunner.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/LanguageConfig.h"
#include "core/LanguageManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/settings/DataDir.h"
#include "engine/store/PreferenceStore.h"
#include "support/RunCommand.h"

namespace scenario {

// The process id keeps parallel test processes apart and the counter keeps folders within one
// apart. Anything left under the same name by an earlier process is removed first.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("velmora-scenario-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code form reports failure without throwing, since an exception leaving a destructor
  // would end the process.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

Result Run(const TempDir& dir, const std::string& script, const std::string& extraArgs,
           const std::string& timeZone) {
  const char* bin = std::getenv("VELMORA_BIN");
  if (!bin || !*bin) bin = VELMORA_BIN_PATH;
  auto scriptFile = dir.path() / "script.txt";
  auto dumpFile = dir.path() / "dump.json";
  // Without this, a second run in the same folder that wrote no dump would return the first one's.
  std::filesystem::remove(dumpFile);
  // The temporary stream closes at the end of this statement, so the script is complete before the
  // command starts.
  std::ofstream(scriptFile) << script;
  // extraArgs is left unquoted so that the shell splits it into separate arguments.
  std::string cmd = "TZ='" + timeZone + "' '" + bin + "' --headless --data-dir '" + dir.path().string() +
                    "' --script '" + scriptFile.string() + "' --dump '" + dumpFile.string() + "' " +
                    extraArgs;
  CommandRun run = RunCommand(cmd);
  Result r;
  r.output = std::move(run.output);
  r.exitCode = run.status;
  if (std::ifstream in(dumpFile); in) {
    std::stringstream ss;
    ss << in.rdbuf();
    // Malformed JSON gives a discarded value instead of throwing; with no file, dump stays null.
    r.dump = nlohmann::json::parse(ss.str(), nullptr, false);
  }
  return r;
}

void Seed(const TempDir& dir, const std::vector<std::pair<std::string, int>>& ints,
          const std::vector<std::pair<std::string, std::string>>& texts) {
  engine::PreferenceStore store(dir.path() / engine::PreferenceStore::kFileName);
  for (const auto& [key, value] : ints) store.SetInt(key, value);
  for (const auto& [key, text] : texts) store.SetString(key, text);
}

nlohmann::json ShippedTable(const std::string& name) {
  std::ifstream in(engine::res::AssetsRoot() / "Json" / (name + ".json"));
  return nlohmann::json::parse(in);
}

void CopyAssetsWithTable(const TempDir& assets, const std::string& name, const nlohmann::json& rows) {
  const std::filesystem::path shipped = engine::res::AssetsRoot();
  // Json is copied, not linked, because writing the new table through a link would change the
  // shipped one.
  for (const auto& entry : std::filesystem::directory_iterator(shipped))
    if (entry.path().filename() != "Json")
      std::filesystem::create_symlink(entry.path(), assets.path() / entry.path().filename());
  std::filesystem::copy(shipped / "Json", assets.path() / "Json");
  std::ofstream(assets.path() / "Json" / (name + ".json")) << rows.dump();
}

std::string DumpStep(const TempDir& dir, const std::string& name) {
  return "dump " + (dir.path() / name).string() + "\n";
}

nlohmann::json ReadJson(const TempDir& dir, const std::string& name) {
  std::ifstream in(dir.path() / name);
  return nlohmann::json::parse(in, nullptr, false);
}

void UseEnglishTexts() {
  TempDir data;
  engine::SetDataDir(data.path());
  {
    engine::Runtime rt;
    GameGlobalData::LoadTables();
    auto& language = Tindrel::LanguageManager::Instance();
    language.systemLanguage = engine::SystemLanguage::English;
    language.Init();
  }
  engine::SetDataDir({});
}

// The result points into `dump`, so the dump must outlive it. A null dump gives nullptr.
const nlohmann::json* DumpedObject(const nlohmann::json& dump, const std::string& path) {
  if (!dump.contains("objects")) return nullptr;
  for (const auto& o : dump["objects"])
    if (o.value("path", "") == path) return &o;
  return nullptr;
}

// The fallback names the path, so a failed comparison shows which label was missing.
std::string Text(const nlohmann::json& dump, const std::string& path) {
  const nlohmann::json* o = DumpedObject(dump, path);
  return o && o->contains("text") ? (*o)["text"].get<std::string>() : "<no label at " + path + ">";
}

bool Active(const nlohmann::json& dump, const std::string& path) {
  const nlohmann::json* o = DumpedObject(dump, path);
  return o && (*o)["active"].get<bool>();
}

}  // namespace scenario
