#pragma once
// The one pending reload of a listener: a new failure cancels the reload still waiting and waits the
// full delay again. Main thread only (the timer service lives there).
#include <functional>

#include "engine/time/TimerService.h"

class AdReload {
 public:
  void Schedule(float delay, std::function<void()> load);
  bool pending() const { return static_cast<bool>(requestLoadTimer); }

  engine::TimerHandle requestLoadTimer;
};
