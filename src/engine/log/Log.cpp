/*
 * Sets up one shared logger on first use and lets captures listen to it. Each capture adds its own
 * sink to that logger and takes it out again when destroyed.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <cstdlib>

namespace engine::log {

spdlog::logger& Get() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_mt("velmora");
    l->set_pattern("[%l] %v");
    // The console shows warnings and errors unless asked for more; captures see every level.
    const char* lvl = std::getenv("VELMORA_LOG");
    // An unknown level name reads as off in spdlog, which silences the console.
    l->sinks().front()->set_level(lvl ? spdlog::level::from_str(lvl) : spdlog::level::warn);
    // The logger's level is tested before any sink's, so it must let everything through for
    // captures to see it.
    l->set_level(spdlog::level::trace);
    return l;
  }();
  return *logger;
}

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<std::string> lines;
  // Guards lines against readers, which do not take the base sink's own mutex.
  std::mutex linesMutex;
  void sink_it_(const spdlog::details::log_msg& msg) override {
    std::lock_guard<std::mutex> g(linesMutex);
    // The payload is only a view during this call, so its text is copied, without the pattern's
    // level prefix.
    lines.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
  Get().sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& sinks = Get().sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::messages() const {
  std::lock_guard<std::mutex> g(sink_->linesMutex);
  return sink_->lines;
}

bool LogCapture::Contains(const std::string& text) const {
  for (auto& m : messages())
    if (m.find(text) != std::string::npos) return true;
  return false;
}

void LogCapture::Clear() {
  std::lock_guard<std::mutex> g(sink_->linesMutex);
  sink_->lines.clear();
}

}  // namespace engine::log
