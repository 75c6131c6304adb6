#pragma once
// The names of the notifications sent since the game started, in order (the runner's dump shows them).
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

class NotificationLog {
 public:
  explicit NotificationLog(engine::Runtime&) {}
  void Add(const std::string& name) { names_.push_back(name); }
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace app
