#pragma once
// A safe reference to an object or component: it never dangles, and says when its target is gone.
#include <memory>

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  explicit Handle(const std::shared_ptr<T>& p) : ptr_(p) {}
  template <class U>
  Handle(const Handle<U>& o) : ptr_(o.weak()) {}

  // The target, or nullptr once it is destroyed (or was never set).
  T* get() const {
    auto p = ptr_.lock();
    if (!p || p->IsDestroyed()) return nullptr;
    return p.get();
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool IsDestroyed() const { return get() == nullptr; }
  void reset() { ptr_.reset(); }
  const std::weak_ptr<T>& weak() const { return ptr_; }
  bool operator==(const Handle& o) const { return !ptr_.owner_before(o.ptr_) && !o.ptr_.owner_before(ptr_); }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace engine
