#pragma once
// An event of a game object: listeners added and removed by id. Raising it walks the list in place
// (no copy, so a steady raise allocates nothing); a listener removed while the event is raised is
// skipped from then on and dropped afterwards, one added waits for the next raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class GameEvent {
 public:
  using Id = std::uint32_t;

  Id AddListener(std::function<void(Args...)> fn) {
    Id id = _next++;
    (_depth > 0 ? _pending : _list).push_back({id, std::move(fn)});
    return id;
  }
  // Room for `count` listeners, so that adding them allocates nothing.
  void Reserve(std::size_t count) { _list.reserve(count); }
  void RemoveListener(Id id) {
    if (id == 0) return;
    for (auto& e : _list)
      if (e.id == id) e.id = 0;
    std::erase_if(_pending, [&](const Entry& e) { return e.id == id; });
    if (_depth == 0) Compact();
  }
  void RemoveAllListeners() {
    for (auto& e : _list) e.id = 0;
    _pending.clear();
    if (_depth == 0) Compact();
  }
  std::size_t count() const {
    std::size_t n = _pending.size();
    for (const auto& e : _list) n += e.id != 0;
    return n;
  }
  void Invoke(Args... args) {
    ++_depth;
    for (std::size_t i = 0; i < _list.size(); ++i)
      if (_list[i].id != 0 && _list[i].fn) _list[i].fn(args...);
    if (--_depth == 0) Compact();
  }

 private:
  struct Entry {
    Id id;
    std::function<void(Args...)> fn;
  };
  void Compact() {
    std::erase_if(_list, [](const Entry& e) { return e.id == 0; });
    for (auto& e : _pending) _list.push_back(std::move(e));
    _pending.clear();
  }
  std::vector<Entry> _list, _pending;
  Id _next = 1;
  int _depth = 0;
};
