#pragma once
// The settings of a run: one JSON object in settings.json of the data directory (advert ids, the
// data-server URL, test switches...), read at start. Keys are the object's top-level members:
//
//   {"dataUrl": "https://data.example/", "adFill": 0.8, "adTestMode": true}
//
// Every key can be overridden by the environment. By default key "dataUrl" is read from
// VELMORA_DATA_URL: "VELMORA_", then the key upper-cased with a '_' before each capital that follows a
// small letter or digit, and any other character than a letter or digit turned into '_'
// ("adAppKey" -> VELMORA_AD_APP_KEY, "dataURL" -> VELMORA_DATA_URL). A caller may name the variable.
// A set variable wins over the file, even when empty for a string; ints, doubles and bools must parse
// in full (bools: true, false, 1, 0).
//
// A value of the wrong type, in the file or the environment, is reported by its key and ignored. A
// malformed file is reported with its path and position and all its values are ignored. Values are
// never logged or listed: some are secrets.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class Runtime;

class Settings {
 public:
  static constexpr const char* kFileName = "settings.json";

  // No file: every read gives the environment's value or the default.
  Settings() = default;
  // The run's settings: kFileName in the user's data directory (for Runtime::Get<Settings>()).
  explicit Settings(Runtime&);
  // A missing file gives empty settings without a message.
  static Settings Load(const std::filesystem::path& file);
  // `origin` names the text in messages.
  static Settings Parse(std::string_view text, std::string_view origin);

  std::string Get(std::string_view key, std::string_view def, std::string_view env = {}) const;
  std::string Get(std::string_view key, const char* def, std::string_view env = {}) const;
  int Get(std::string_view key, int def, std::string_view env = {}) const;
  bool Get(std::string_view key, bool def, std::string_view env = {}) const;
  double Get(std::string_view key, double def, std::string_view env = {}) const;

  // The variable that overrides `key` by default.
  static std::string EnvName(std::string_view key);

 private:
  const nlohmann::json* Find(std::string_view key) const;
  nlohmann::json values_ = nlohmann::json::object();
  std::string origin_;
};

}  // namespace engine
