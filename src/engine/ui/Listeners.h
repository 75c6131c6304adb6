#pragma once
// Callbacks that a widget invokes (a button's click, a slider's change). A listener may add or
// remove listeners while being called; the change applies from the next invocation.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
 public:
  using Id = std::size_t;
  Id AddListener(std::function<void(Args...)> fn) {
    list_.push_back({next_, std::move(fn)});
    return next_++;
  }
  void RemoveListener(Id id) {
    std::erase_if(list_, [&](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { list_.clear(); }
  std::size_t count() const { return list_.size(); }
  void Invoke(Args... args) const {
    auto copy = list_;
    for (auto& e : copy)
      if (e.fn) e.fn(args...);
  }

 private:
  struct Entry {
    Id id;
    std::function<void(Args...)> fn;
  };
  std::vector<Entry> list_;
  Id next_ = 1;
};

}  // namespace engine
