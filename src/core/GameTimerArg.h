#pragma once
// One named timer of GameTimerHelper: what it calls every frame, and its running timer, if any.
#include <functional>

#include "engine/time/TimerService.h"

struct GameTimerArg {
  // Seconds elapsed in the current period; the value is the full period in the frame it ends.
  std::function<void(float elapsed)> onUpdate;
  engine::TimerHandle timer;
};
