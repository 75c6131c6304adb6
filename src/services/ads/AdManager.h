#pragma once
// The one facade of every advert: placements registered by id with their listener, the adapter in
// use, readiness with its analytics, and the shows with their completion callbacks. Main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/log/Log.h"
#include "services/ads/AdAction.h"
#include "services/ads/AdArgs.h"
#include "services/ads/AdBase.h"

struct AdAccount;

class AdManager : public Singleton<AdManager> {
 public:
  static constexpr int TYPE_IRON_SOURCE = 0;
  static constexpr int TYPE_PELLOW_SDK = 1;
  static constexpr int TYPE_TOPON_SDK = 2;

  bool isDebug = false;
  // No SDK at all: every video counts as watched.
  bool isTest = false;

  // The start-up of the advert side: the account's keys and placements into GameGlobalData (AD_*),
  // the debug and test flags from the native side (test mode without SDKs), then, outside test
  // mode, the placements and the mediation adapter, whose start-up answer sets
  // GameGlobalData::InitAd when it succeeded.
  void StartUp(bool withOutSdk, const AdAccount& account);

  void InitSdk(const std::string& appKey, const std::string& appSecret, const std::string& appChannel,
               const std::string& umKey);
  template <class T>
  void InitInterstitial(const std::vector<std::string>& ids) {
    if (!_adArgs) return LogNoArgs();
    _adArgs->InterstitialIDs = ids;
    _adArgs->InterstitialEvent = CreateAdAction<T>(ids)->Adevent();
  }
  template <class T>
  void InitVideo(const std::vector<std::string>& ids) {
    if (!_adArgs) return LogNoArgs();
    _adArgs->VideoIDs = ids;
    _adArgs->VideoEvent = CreateAdAction<T>(ids)->Adevent();
  }
  // One listener, registered under every id not taken yet.
  template <class T>
  std::shared_ptr<T> CreateAdAction(const std::vector<std::string>& ids) {
    auto action = std::make_shared<T>();
    for (const auto& id : ids) {
      if (_AdAction.count(id)) {
        engine::log::Error("CreateAdAction is contain:");
        continue;
      }
      _AdAction[id] = action;
    }
    return action;
  }
  void CreateSDK(int type, AdBase::InitCallback callback);

  void LoadInterstitial(const std::string& id);
  void LoadVideo(const std::string& id);
  // The callback gets true when the advert was watched (a video: to its reward), false when it was
  // closed without the reward or could not be shown. Test mode answers true at once.
  void ShowInterstitial(const std::string& id, const std::string& scene,
                        AdAction::Completion onComplete = {});
  void ShowVideo(const std::string& id, const std::string& scene, AdAction::Completion onComplete);
  // Whether the placement can be shown; reports the fill to analytics under `path`.
  bool IsLoad(const std::string& id, const std::string& path);

  AdBase* advertisement() const { return _advertisement.get(); }
  AdAction* Listener(const std::string& id) const;

 private:
  friend Singleton<AdManager>;
  AdManager() = default;
  void LogNoArgs() const;
  void Show(const std::string& id, const std::string& scene, AdAction::Completion onComplete,
            std::string (AdBase::*show)(const std::string&, const std::string&));
  // Hands the callback to the listener of `id` for the show of `shown`.
  void OnComplete(const std::string& id, const std::string& shown, AdAction::Completion callback);

  std::unique_ptr<AdBase> _advertisement;
  std::unique_ptr<AdArgs> _adArgs;
  std::map<std::string, std::shared_ptr<AdAction>> _AdAction;
};
