/*
 * Clears the timer handle before running the load, so a load that schedules again finds no fired
 * timer to cancel.
 */
#include "services/ads/AdReload.h"

#include "engine/Runtime.h"

void AdReload::Schedule(float delay, std::function<void()> load) {
  auto& timers = engine::Runtime::Current().timers();
  if (requestLoadTimer) timers.Cancel(requestLoadTimer);
  requestLoadTimer = timers.Register(delay, [this, load = std::move(load)] {
    requestLoadTimer = {};
    load();
  });
}
