#pragma once
#include "engine/mvc/SimpleCommand.h"

// Placeholder: the game-state machine (start, fail, result, pause...) replaces this.
class GameCommand : public engine::mvc::SimpleCommand {
 public:
  void Execute(const engine::mvc::Notification&) override {}
};
