#pragma once
// Pause, resume and cancel of a timer that may be empty, finished or already in that state: each
// acts only when it applies, and then calls onComplete when one is given.
#include <functional>

#include "engine/time/TimerService.h"

class PluginExtensions {
 public:
  static void PauseGracefully(engine::TimerHandle timer, const std::function<void()>& onComplete = {});
  static void ResumeGracefully(engine::TimerHandle timer, const std::function<void()>& onComplete = {});
  static void CancelGracefully(engine::TimerHandle timer, const std::function<void()>& onComplete = {});
};
