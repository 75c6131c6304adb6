#pragma once
// The one writer of the wallet after start-up: gold, diamonds, the gold and diamonds collected in a
// battle and its plane gifts, each changed by one of eleven notifications with a signed amount, and
// answered with the matching "SET_..." notification.
//
// An animated payment is credited in whole when it arrives; its five icons only show it flying to
// the top banner (each landing answers again, so the counters can bump). A quit, a crash or a save
// while icons fly therefore keeps the whole amount. A body of the wrong kind changes nothing.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/mvc/SimpleCommand.h"

class CoinCommand : public engine::mvc::SimpleCommand {
 public:
  static constexpr int kShares = 5;

  void Execute(const engine::mvc::Notification& n) override;

  // Whether the command has a case for the name.
  static bool Handles(const std::string& name);
  // The notification names it answers.
  static std::vector<std::string> Names();
};
