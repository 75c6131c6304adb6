#pragma once
// The listener of the interstitial placement: the answer to the show, and reloading.
#include "services/ads/AdAction.h"
#include "services/ads/AdReload.h"

class AdInterAction : public AdAction {
 public:
  void OnClose(const std::string& id) override;
  void OnError(const std::string& id, const std::string& msg) override;
  void OnShowError(const std::string& id, const std::string& msg) override;

  AdReload reload;
};
