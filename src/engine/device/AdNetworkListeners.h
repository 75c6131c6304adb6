#pragma once
// What the simulated mediation network tells its listeners. It calls them on its own thread, as a
// real advert SDK does; a listener hands anything that touches the game to the main thread.
#include <string>

namespace engine::device {

class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void OnVideoLoaded(const std::string& placement) {}
  virtual void OnVideoLoadFailed(const std::string& placement, int code, const std::string& message) {}
  virtual void OnVideoPlayStart(const std::string& placement) {}
  virtual void OnVideoPlayEnd(const std::string& placement) {}
  virtual void OnVideoPlayFailed(const std::string& placement, int code, const std::string& message) {}
  virtual void OnVideoReward(const std::string& placement) {}
  virtual void OnVideoClicked(const std::string& placement) {}
  virtual void OnVideoClosed(const std::string& placement, bool rewarded) {}
};

class InterstitialListener {
 public:
  virtual ~InterstitialListener() = default;
  virtual void OnInterstitialLoaded(const std::string& placement) {}
  virtual void OnInterstitialLoadFailed(const std::string& placement, int code, const std::string& message) {}
  virtual void OnInterstitialShown(const std::string& placement) {}
  virtual void OnInterstitialShowFailed(const std::string& placement) {}
  virtual void OnInterstitialClicked(const std::string& placement) {}
  virtual void OnInterstitialClosed(const std::string& placement) {}
};

}  // namespace engine::device
