#pragma once
// The one instance of a manager, created on the first use of Instance. Tests reset it so that each
// starts from a fresh instance; the game never does.
#include <memory>

template <class T>
class Singleton {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new T());
    return *slot;
  }
  static void ResetForTests() { Slot().reset(); }

 protected:
  Singleton() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};
