#pragma once
// The callback object an advert service reached through the app's activity answers to, by ad
// position number. Called on the advert network's thread.
#include <string>

namespace engine::device {

class PellowCallback {
 public:
  virtual ~PellowCallback() = default;
  virtual void onAdDataFinish() {}
  virtual void onAdClicked() {}
  virtual void onAdFail(const std::string& error) {}
  virtual void onAdLoadWithPos(int adpos) {}
  virtual void onAdRewarded(int adpos) {}
  virtual void onAdDontRewarded(int reason) {}
};

}  // namespace engine::device
