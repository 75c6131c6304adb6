#pragma once
// The listener of the rewarded-video placements (both share it): the ready notice, the answer to
// the show with the reward flag and "Video_Close", and reloading.
#include "services/ads/ReloadingAdAction.h"

class AdVideoAction : public ReloadingAdAction {
 public:
  void OnLoad(const std::string& id) override;
  void OnCloseVideo(const std::string& id, bool isReward) override;

 protected:
  void Load(const std::string& id) override;
};
