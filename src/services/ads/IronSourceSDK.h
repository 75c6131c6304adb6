#pragma once
// An adapter kept beside the one in use, for a second mediation SDK (here the same simulated
// network). It answers its start-up at once, reports a closed video only as OnClose (so a watched
// video never answers the screen), and uses the first placement of each kind for every event.
#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdBase.h"

namespace engine {
class MainThreadQueue;
}

class IronSourceSDK : public AdBase {
 public:
  class Listener;

  IronSourceSDK();
  ~IronSourceSDK() override;

  void Init(const AdArgs& args, InitCallback callback) override;
  std::string ShowInterstitial(const std::string& id, const std::string& scene) override;
  std::string ShowVideo(const std::string& id, const std::string& scene) override;
  bool IsLoad(const std::string& id) override;

  // The app's pause and resume, passed to the SDK whichever adapter is in use.
  static void OnPause(bool paused);

  std::vector<std::string> VideoIdList;
  std::vector<std::string> InterstitialIdList;

 private:
  AdArgs _adArgs;
  engine::MainThreadQueue& queue_;
  std::shared_ptr<Listener> listener_;
};
