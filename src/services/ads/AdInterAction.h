#pragma once
// The listener of the interstitial placement: the answer to the show, and reloading.
#include "services/ads/ReloadingAdAction.h"

class AdInterAction : public ReloadingAdAction {
 public:
  void OnClose(const std::string& id) override;

 protected:
  void Load(const std::string& id) override;
};
