#pragma once
// Base of the game's managers: one instance of T, made on the first use of Instance() and kept for
// the app's lifetime (never destroyed at exit, so no manager outlives another one it uses).
// Main thread only; no lock.
//
// A manager may keep its constructor private and befriend the base:
//   class AudioManager : public Singleton<AudioManager> {
//     friend Singleton<AudioManager>;
//     AudioManager();
//   };
// (`friend Singleton<T>;` works for both bases; `friend class` does not name the Tindrel one.)

#include <vector>

// Every singleton made so far, so that a new start of the game (the runner's restart, a test) can
// begin as a fresh process would.
class SingletonRegistry {
 public:
  static void Add(void (*reset)()) { resets().push_back(reset); }
  // Destroys every instance made so far, the newest first.
  static void ResetAll() {
    auto list = std::move(resets());
    resets().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
  }

 private:
  static std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> list;
    return list;
  }
};

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance_) {
      instance_ = new T();
      SingletonRegistry::Add(&Singleton::ResetForTests);
    }
    return *instance_;
  }
  static bool HasInstance() { return instance_ != nullptr; }

  // Tests only: destroys the instance, so the next Instance() makes a fresh one.
  static void ResetForTests() {
    delete instance_;
    instance_ = nullptr;
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static inline T* instance_ = nullptr;
};

// The second base the makers' own managers derive from; the same base under its own namespace.
namespace Tindrel {
template <class T>
using Singleton = ::Singleton<T>;
}  // namespace Tindrel
