#pragma once
// The names of the notifications sent since the game started, in order (the runner's dump shows them).
// Each name is kept once and the log holds pointers to it, so a notification sent again, every
// frame for some, copies no string; room for many entries is taken up front for the same reason, and
// the kept names live in an arena taken with the log, so even a name sent for the first time in the
// middle of play allocates nothing (until the arena is used up; it then takes more from the heap).
#include <cstddef>
#include <functional>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

class NotificationLog {
 public:
  explicit NotificationLog(engine::Runtime&) : names_(Names::allocator_type(&arena_)) {
    order_.reserve(kRoom);
    names_.reserve(kNames);
  }
  void Add(std::string_view name) {
    auto it = names_.find(name);
    if (it == names_.end()) it = names_.emplace(name).first;
    order_.push_back(&*it);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    out.reserve(order_.size());
    for (const std::pmr::string* n : order_) out.emplace_back(*n);
    return out;
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  static constexpr std::size_t kRoom = 1 << 14;
  // The game's notification names number a few hundred, each a short text.
  static constexpr std::size_t kNames = 512;
  static constexpr std::size_t kArenaBytes = 64 * 1024;
  using Names = std::pmr::unordered_set<std::pmr::string, Hash, std::equal_to<>>;
  std::vector<std::byte> bytes_ = std::vector<std::byte>(kArenaBytes);
  std::pmr::monotonic_buffer_resource arena_{bytes_.data(), bytes_.size()};
  // Its elements stay where they are as it grows.
  Names names_;
  std::vector<const std::pmr::string*> order_;
};

}  // namespace app
