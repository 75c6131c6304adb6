/*
 * Turns analytics calls into JSON objects, one to a line, appended to a file and echoed to the log
 * in debug mode. Each call starts from an object holding the time, adds its own keys and passes
 * the text to WriteLine, which opens the file when the first line needs it.
 */
#include "engine/device/AnalyticsSink.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/settings/DataDir.h"

namespace engine::device {

namespace {
nlohmann::ordered_json ParamsJson(const EventParams& params) {
  auto j = nlohmann::ordered_json::object();
  // A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 gives
  // {"a":"3","b":"2"}. No parameters give {}, not null.
  for (auto& [k, v] : params) j[k] = v;
  return j;
}
}  // namespace

AnalyticsSink::AnalyticsSink(Runtime& rt) : rt_(rt), path_(DataDir() / "analytics.jsonl") {}

void AnalyticsSink::SetPath(std::filesystem::path p) {
  // Closing makes the next WriteLine open the new path; otherwise lines would go on into the old
  // file.
  out_.close();
  path_ = std::move(p);
}

void AnalyticsSink::WriteLine(const std::string& line) {
  if (debug_) log::Info("analytics: {}", line);
  // An empty path turns the file off, while the debug echo above still works.
  if (path_.empty()) return;
  if (!out_.is_open()) {
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    out_.open(path_, std::ios::app);
    // A failed open leaves the stream closed, so the next line tries, and warns, again.
    if (!out_) {
      log::Warn("analytics file cannot be opened: {}", path_.string());
      return;
    }
  }
  out_ << line << '\n';
  out_.flush();
}

nlohmann::ordered_json AnalyticsSink::Line() const {
  nlohmann::ordered_json j;
  j["time"] = rt_.clock().Now();
  return j;
}

void AnalyticsSink::Start(const std::string& appKey, const std::string& channel) {
  auto j = Line();
  j["start"] = channel;
  j["key"] = appKey.empty() ? "missing" : "given";
  WriteLine(j.dump());
}

void AnalyticsSink::SetDebugLog(bool on) {
  debug_ = on;
}

void AnalyticsSink::Event(const std::string& name, const EventParams& params) {
  auto j = Line();
  j["event"] = name;
  j["params"] = ParamsJson(params);
  WriteLine(j.dump());
}

void AnalyticsSink::EventValue(const std::string& name, const EventParams& params, int value) {
  auto j = Line();
  j["event"] = name;
  j["params"] = ParamsJson(params);
  j["value"] = value;
  WriteLine(j.dump());
}

void AnalyticsSink::Level(const char* what, const std::string& level) {
  auto j = Line();
  j["level"] = what;
  j["id"] = level;
  WriteLine(j.dump());
}

void AnalyticsSink::LevelStart(const std::string& level) {
  Level("start", level);
}
void AnalyticsSink::LevelFinish(const std::string& level) {
  Level("finish", level);
}
void AnalyticsSink::LevelFail(const std::string& level) {
  Level("fail", level);
}

void AnalyticsSink::BridgeEvent(const std::string& name, const EventParams& params) {
  auto j = Line();
  j["bridge"] = name;
  j["params"] = ParamsJson(params);
  WriteLine(j.dump());
}

}  // namespace engine::device
