#pragma once
// Logging for engine and game. Messages go through spdlog; tests capture them with LogCapture.
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::log {

spdlog::logger& Get();

template <class... A>
void Info(spdlog::format_string_t<A...> fmt, A&&... args) {
  Get().info(fmt, std::forward<A>(args)...);
}
template <class... A>
void Warn(spdlog::format_string_t<A...> fmt, A&&... args) {
  Get().warn(fmt, std::forward<A>(args)...);
}
template <class... A>
void Error(spdlog::format_string_t<A...> fmt, A&&... args) {
  Get().error(fmt, std::forward<A>(args)...);
}
inline void Info(const std::string& s) {
  Get().info("{}", s);
}
inline void Warn(const std::string& s) {
  Get().warn("{}", s);
}
inline void Error(const std::string& s) {
  Get().error("{}", s);
}

// Records every message while alive (in addition to the normal output).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> messages() const;
  // True when some message contains `text`.
  bool Contains(const std::string& text) const;
  void Clear();

  struct Sink;

 private:
  std::shared_ptr<Sink> sink_;
};

}  // namespace engine::log
