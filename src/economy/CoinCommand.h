#pragma once
#include "engine/mvc/SimpleCommand.h"

// Placeholder: the currency command with its gold, diamond and gift handling replaces this.
class CoinCommand : public engine::mvc::SimpleCommand {
 public:
  void Execute(const engine::mvc::Notification&) override {}
};
