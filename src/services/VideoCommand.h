#pragma once
// Handles "Video_Close": a rewarded video watched to its reward restarts the interstitial cool-down,
// so an interstitial never follows it too closely.
#include <string>

#include "engine/mvc/SimpleCommand.h"

// The body of "Video_Close": the placement and the reward flag of the close.
struct VideoCloseBody {
  std::string id;
  bool isReward = false;
};

class VideoCommand : public engine::mvc::SimpleCommand {
 public:
  void Execute(const engine::mvc::Notification& notification) override;
};
