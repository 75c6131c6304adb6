#pragma once
// The listener of the rewarded-video placements (both share it): the ready notice, the answer to
// the show with the reward flag and "Video_Close", and reloading.
#include "services/ads/AdAction.h"
#include "services/ads/AdReload.h"

class AdVideoAction : public AdAction {
 public:
  void OnLoad(const std::string& id) override;
  void OnCloseVideo(const std::string& id, bool isReward) override;
  void OnError(const std::string& id, const std::string& msg) override;
  void OnShowError(const std::string& id, const std::string& msg) override;

  AdReload reload;
};
