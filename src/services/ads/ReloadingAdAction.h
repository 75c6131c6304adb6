#pragma once
// A listener that reloads its placement after an error: one pending reload at a time, so a new
// failure cancels the reload still waiting and waits the full delay again. A failed show also answers
// the show it belongs to with false. The timer service is used from the main thread only.
#include <functional>
#include <string>

#include "engine/time/TimerService.h"
#include "services/ads/AdAction.h"

class ReloadingAdAction : public AdAction {
 public:
  void OnError(const std::string& id, const std::string& msg) override;
  void OnShowError(const std::string& id, const std::string& msg) override;
  bool reloadPending() const { return static_cast<bool>(requestLoadTimer); }

 protected:
  // Asks the SDK for the placement again (main thread).
  virtual void Load(const std::string& id) = 0;

 private:
  void ScheduleReload(const std::string& id);

  engine::TimerHandle requestLoadTimer;
};
