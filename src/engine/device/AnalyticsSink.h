#pragma once
// Stand-in for the analytics SDK: every event goes as one JSON line to a file under the user's data
// directory (analytics.jsonl), in the order it was raised. Main thread only. A service of the runtime.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Runtime;
}

namespace engine::device {

// Parameters in the order they were set.
using EventParams = std::vector<std::pair<std::string, std::string>>;

class AnalyticsSink {
 public:
  explicit AnalyticsSink(Runtime& rt);

  // The SDK's start-up: the key is checked for presence and never written.
  void Start(const std::string& appKey, const std::string& channel);
  void SetDebugLog(bool on);
  void Event(const std::string& name, const EventParams& params);
  void EventValue(const std::string& name, const EventParams& params, int value);
  void LevelStart(const std::string& level);
  void LevelFinish(const std::string& level);
  void LevelFail(const std::string& level);
  // The app's Android side writes what it is given to the same file, marked as its own.
  void BridgeEvent(const std::string& name, const EventParams& params);

  const std::filesystem::path& path() const { return path_; }
  void SetPath(std::filesystem::path p);

 private:
  nlohmann::ordered_json Line() const;  // a line beginning with the wall-clock time
  void Level(const char* what, const std::string& level);
  void WriteLine(const std::string& line);

  Runtime& rt_;
  std::filesystem::path path_;
  std::ofstream out_;
  bool debug_ = false;
};

}  // namespace engine::device
