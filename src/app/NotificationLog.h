#pragma once
// The names of the notifications sent since the game started, in order (the runner's dump shows them).
// Each name is kept once and the log holds pointers to it, so a notification sent again, every
// frame for some, copies no string; room for many entries is taken up front for the same reason.
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

class NotificationLog {
 public:
  explicit NotificationLog(engine::Runtime&) { order_.reserve(kRoom); }
  void Add(const std::string& name) { order_.push_back(&*names_.insert(name).first); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    out.reserve(order_.size());
    for (const std::string* n : order_) out.push_back(*n);
    return out;
  }

 private:
  static constexpr std::size_t kRoom = 1 << 14;
  std::unordered_set<std::string> names_;  // its elements stay where they are as it grows
  std::vector<const std::string*> order_;
};

}  // namespace app
