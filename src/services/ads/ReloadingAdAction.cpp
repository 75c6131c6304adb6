/*
 * Retries after failures: each one schedules a delayed load, and a failed show is first answered
 * false.
 */
#include "services/ads/ReloadingAdAction.h"

#include "engine/Runtime.h"

void ReloadingAdAction::OnError(const std::string& id, const std::string&) {
  PostToMain([this, id] { ScheduleReload(id); });
}

void ReloadingAdAction::OnShowError(const std::string& id, const std::string&) {
  PostToMain([this, id] {
    FinishShow(id, false);
    ScheduleReload(id);
  });
}

void ReloadingAdAction::ScheduleReload(const std::string& id) {
  auto& timers = engine::Runtime::Current().timers();
  if (requestLoadTimer) timers.Cancel(requestLoadTimer);
  requestLoadTimer = timers.Register(_reloadTime, [this, id] {
    // Cleared first, so a failure during Load does not cancel a timer that has already fired.
    requestLoadTimer = {};
    Load(id);
  });
}
