#pragma once
// An adapter kept beside the one in use, for the advert service reached through the app's activity,
// which knows placements as ad position numbers. It answers its start-up at once and reports a
// closed video only as OnClose, so a watched video never answers the screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/device/PellowCallback.h"
#include "services/ads/AdBase.h"

namespace engine {
class MainThreadQueue;
}

class PellowSDK : public AdBase {
 public:
  // The callback object handed to the activity; it forwards to the adapter's event tables.
  class RequestCallback : public engine::device::PellowCallback {
   public:
    std::function<void(int)> OnAdRewardedCallBack;
    std::function<void(int)> OnAdDontRewardedCallBack;
    std::function<void(int)> OnAdLoadWithPosCallBack;
    std::function<void()> OnErrorCallBack;
    bool IsDebug = false;

    void onAdDataFinish() override;
    void onAdClicked() override;
    void onAdFail(const std::string& error) override;
    void onAdLoadWithPos(int adpos) override;
    void onAdRewarded(int adpos) override;
    void onAdDontRewarded(int reason) override;
  };

  PellowSDK();

  void Init(const AdArgs& args, InitCallback callback) override;
  std::string ShowInterstitial(const std::string& id, const std::string& scene) override;
  std::string ShowVideo(const std::string& id, const std::string& scene) override;
  void SetDebug(bool isDebug) override;
  bool IsLoad(const std::string& id) override;

  std::vector<std::string> VideoIdList;
  std::vector<std::string> InterstitialIdList;

 private:
  void Request(int adpos);

  AdArgs _adArgs;
  engine::MainThreadQueue& queue_;
  std::shared_ptr<RequestCallback> mSDKCallbackListener;
};
