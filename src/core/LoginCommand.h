#pragma once
#include "engine/mvc/SimpleCommand.h"

// Placeholder: the daily login work replaces this.
class LoginCommand : public engine::mvc::SimpleCommand {
 public:
  void Execute(const engine::mvc::Notification&) override {}
};
