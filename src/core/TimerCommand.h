#pragma once
#include "engine/mvc/SimpleCommand.h"

// Placeholder: the speed-up and earning-rate timers replace this.
class TimerCommand : public engine::mvc::SimpleCommand {
 public:
  void Execute(const engine::mvc::Notification&) override {}
};
