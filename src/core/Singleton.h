#pragma once
// The one instance of a manager, created on the first call of Instance(). A class with a private
// constructor declares `friend class Singleton<T>;`. ResetForTests drops the instance so that the next
// Instance() starts afresh.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    T*& slot = Slot();
    if (!slot) slot = new T();
    return *slot;
  }
  static void ResetForTests() {
    T*& slot = Slot();
    delete slot;
    slot = nullptr;
  }

 protected:
  Singleton() = default;

 private:
  static T*& Slot() {
    static T* instance = nullptr;
    return instance;
  }
};
