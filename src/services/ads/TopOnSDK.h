#pragma once
// The adapter in use: drives the mediation network, loads every placement once the network has
// answered its start-up, keeps them loaded, answers readiness with a fallback between the two video
// placements, and forwards the network's events (on its thread) into the event tables of AdArgs.
#include <memory>
#include <string>
#include <vector>

#include "engine/device/AdNetworkListeners.h"
#include "services/ads/AdBase.h"

namespace engine {
class MainThreadQueue;
}

class TopOnSDK : public AdBase {
 public:
  class UpArpuCallbackListener;
  class InterstitalCallback;

  TopOnSDK();
  ~TopOnSDK() override;

  void Init(const AdArgs& args, InitCallback callback) override;
  void LoadInterstitial(const std::string& unitId) override;
  void LoadVideo(const std::string& unitId) override;
  std::string ShowInterstitial(const std::string& id, const std::string& scene) override;
  std::string ShowVideo(const std::string& id, const std::string& scene) override;
  void SetDebug(bool isDebug) override;
  bool IsLoad(const std::string& id) override;

  std::vector<std::string> VideoIdList;
  std::vector<std::string> InterstitialIdList;

 private:
  // The video placement to fall back on: the second for the first, the first for any other.
  std::string OtherVideo(const std::string& id) const;

  AdArgs _adArgs;
  engine::MainThreadQueue& queue_;
  std::shared_ptr<UpArpuCallbackListener> callbackListener;
  std::shared_ptr<InterstitalCallback> _interstitialCallback;
};
