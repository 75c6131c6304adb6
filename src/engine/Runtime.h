#pragma once
// The engine of one run: scene, frame time, timers, main-thread queue, clock and random, and the
// frame loop in its fixed order. Services (tweens, physics, UI input, audio...) attach to it by type
// and hook into the phases they own.
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameTime.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/time/Random.h"
#include "engine/time/TimerService.h"

namespace engine {

// Hooks for the phases that belong to services; behaviours and timers are run by the runtime itself.
enum class Phase { Input, Physics, Tweens, Draw };

class Runtime {
 public:
  // The newest live runtime becomes current; the previous one is restored when it goes away.
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  Scene& scene() { return *scene_; }
  FrameTime& time() { return time_; }
  TimerService& timers() { return timers_; }
  MainThreadQueue& mainQueue() { return queue_; }
  Clock& clock() { return *clock_; }
  Random& random() { return *random_; }
  void SetClock(std::unique_ptr<Clock> c) { clock_ = std::move(c); }
  void SetRandom(std::unique_ptr<Random> r) { random_ = std::move(r); }

  // A service of type T, created on first use as T(Runtime&) and kept for the runtime's lifetime.
  template <class T>
  T& Get() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it == services_.end()) {
      auto holder = std::make_shared<Holder<T>>(*this);
      T& ref = holder->value;
      services_.emplace(key, holder);
      serviceOrder_.push_back(holder);
      return ref;
    }
    return static_cast<Holder<T>*>(it->second.get())->value;
  }
  template <class T>
  T* Find() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : &static_cast<Holder<T>*>(it->second.get())->value;
  }

  using HookId = std::size_t;
  HookId AddHook(Phase phase, std::function<void()> fn);
  void RemoveHook(HookId id);

  // One frame: clock, input, Start, Update, timers, tweens, physics (the contact pass), LateUpdate,
  // main-thread queue, deferred destroys, draw.
  void Step(float realDt);
  // Fixed frames for headless runs and tests.
  void StepFrames(int n, float dt = 1.0f / 60.0f);
  void StepSeconds(double seconds, float dt = 1.0f / 60.0f);

  // The platform's life-cycle events, passed to every behaviour.
  void ApplicationPause(bool paused) { scene_->BroadcastPause(paused); }
  void ApplicationFocus(bool focused) { scene_->BroadcastFocus(focused); }
  void ApplicationQuit() { scene_->BroadcastQuit(); }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    explicit Holder(Runtime& rt) : value(rt) {}
    T value;
  };
  struct Hook {
    HookId id;
    Phase phase;
    std::function<void()> fn;
  };
  void RunHooks(Phase p);

  std::unique_ptr<Scene> scene_;
  FrameTime time_;
  TimerService timers_;
  MainThreadQueue queue_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Random> random_;
  std::map<std::type_index, std::shared_ptr<HolderBase>> services_;
  std::vector<std::shared_ptr<HolderBase>> serviceOrder_;
  std::vector<Hook> hooks_;
  HookId nextHook_ = 1;
  Runtime* previous_ = nullptr;
};

}  // namespace engine
