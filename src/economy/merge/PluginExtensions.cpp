/*
 * Guards the timer service's pause, resume and cancel, so a caller need not know whether its timer
 * is still running.
 */
#include "economy/merge/PluginExtensions.h"

#include "engine/Runtime.h"

namespace {
// Null without a live runtime, where Runtime::Current would throw; the three calls then do
// nothing.
engine::TimerService* Timers() {
  return engine::Runtime::HasCurrent() ? &engine::Runtime::Current().timers() : nullptr;
}
}  // namespace

void PluginExtensions::PauseGracefully(engine::TimerHandle timer, const std::function<void()>& onComplete) {
  auto* timers = Timers();
  if (!timer || !timers || timers->IsDone(timer)) return;
  timers->Pause(timer);
  // Called directly, after the timer has been paused.
  if (onComplete) onComplete();
}

void PluginExtensions::ResumeGracefully(engine::TimerHandle timer, const std::function<void()>& onComplete) {
  auto* timers = Timers();
  // A timer that is running gets neither the resume nor the callback.
  if (!timer || !timers || timers->IsDone(timer) || !timers->IsPaused(timer)) return;
  timers->Resume(timer);
  if (onComplete) onComplete();
}

void PluginExtensions::CancelGracefully(engine::TimerHandle timer, const std::function<void()>& onComplete) {
  auto* timers = Timers();
  if (!timer || !timers || timers->IsDone(timer)) return;
  timers->Cancel(timer);
  if (onComplete) onComplete();
}
