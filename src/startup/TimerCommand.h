#pragma once
// The earning speed-up: "TIMER_SPEED_UP" adds bought seconds (and the multiplier, when none runs),
// "TIMER_SPEED_UP_INT" shows what is left and starts the once-a-second count-down unless it runs;
// the time left follows game time only. "TIMER_EARNING_RATE_UP" does nothing. Made anew for each
// notification.
#include <string>
#include <vector>

#include "engine/mvc/SimpleCommand.h"

template <class... Self>
class NameDispatch;

class TimerCommand : public engine::mvc::SimpleCommand {
 public:
  void Execute(const engine::mvc::Notification& n) override;
  // The notification names it answers, each with its handler.
  static std::vector<std::string> Names();

  // The count-down's step, given the elapsed seconds of the running one-second period.
  static void OnSecond(float elapsed);

 private:
  static const NameDispatch<TimerCommand>& Cases();
  void SpeedUp(const engine::mvc::Notification& n);
  void SpeedUpSecond();
};
