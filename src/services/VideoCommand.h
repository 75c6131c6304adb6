#pragma once
#include "engine/mvc/SimpleCommand.h"

// Placeholder: the rewarded-video close handling replaces this.
class VideoCommand : public engine::mvc::SimpleCommand {
 public:
  void Execute(const engine::mvc::Notification&) override {}
};
