/*
 * Runs the frame loop and owns what it needs, from construction to an ordered teardown. Step
 * advances time, then alternates between service hooks and the scene's own passes, so each phase
 * sees the results of those before it. Hooks may be added or removed while a frame runs, and
 * removed ones are swept at its end.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime()
    : scene_(std::make_unique<Scene>()),
      clock_(std::make_unique<SystemClock>()),
      random_(std::make_unique<Random>()),
      previous_(g_current) {
  g_current = this;
}

Runtime::~Runtime() {
  // Objects go first: their OnDestroy may still reach services and timers.
  scene_->Clear();
  hooks_.clear();
  // Services go newest first, so one that uses an earlier service can still reach it while being
  // destroyed.
  while (!serviceOrder_.empty()) {
    auto last = serviceOrder_.back();
    serviceOrder_.pop_back();
    for (auto it = services_.begin(); it != services_.end(); ++it)
      if (it->second == last) {
        services_.erase(it);
        break;
      }
  }
  // A runtime that is not the current one leaves the current one in place.
  if (g_current == this) g_current = previous_;
}

Runtime& Runtime::Current() {
  if (!g_current) throw std::logic_error("no engine runtime is running");
  return *g_current;
}
bool Runtime::HasCurrent() {
  return g_current != nullptr;
}

Runtime::HookId Runtime::AddHook(Phase phase, std::function<void()> fn) {
  hooks_.push_back({nextHook_, phase, std::move(fn)});
  return nextHook_++;
}

void Runtime::RemoveHook(HookId id) {
  // Only emptied, because RunHooks may be walking this list; Step erases it later.
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

void Runtime::RunHooks(Phase p) {
  for (std::size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == p && hooks_[i].fn) {
      // Copied because the hook may remove itself or add others, which can move the list's
      // storage.
      auto fn = hooks_[i].fn;
      fn();
    }
}

void Runtime::Step(float realDt) {
  time_.Advance(realDt);
  clock_->OnFrame(realDt);
  RunHooks(Phase::Input);
  scene_->RunStart();
  scene_->RunUpdate();
  timers_.Tick(time_.deltaTime(), time_.unscaledDeltaTime());
  RunHooks(Phase::Tweens);
  // Contacts see where Update, the timers and the tweens left everything this frame.
  RunHooks(Phase::Physics);
  scene_->RunLateUpdate();
  queue_.Drain();
  scene_->FlushDestroys();
  RunHooks(Phase::Draw);
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }),
               hooks_.end());
}

void Runtime::StepFrames(int n, float dt) {
  for (int i = 0; i < n; ++i) Step(dt);
}

void Runtime::StepSeconds(double seconds, float dt) {
  // Rounds to the nearest frame: 0.5 s at 1/60 divides to just under 30, which plain truncation
  // would make 29.
  int n = static_cast<int>(seconds / dt + 0.5);
  StepFrames(n, dt);
}

}  // namespace engine
