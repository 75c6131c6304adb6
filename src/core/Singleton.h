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

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance_) instance_ = new T();
    return *instance_;
  }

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
