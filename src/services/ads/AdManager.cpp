/*
 * Connects the game's show requests to one adapter and one listener per kind. Start-up registers
 * the listeners first, then creates the adapter, which receives their event tables through the
 * shared arguments. A show goes to the adapter, and the placement it answers with is passed,
 * together with the callback, to the listener found under the requested id; that listener answers
 * later, from an event. In test mode loads do nothing, while shows and readiness checks succeed
 * without an adapter.
 */
#include "services/ads/AdManager.h"

#include "data/GameGlobalData.h"
#include "services/ads/AdAccount.h"
#include "services/ads/AdInterAction.h"
#include "services/ads/AdVideoAction.h"
#include "services/ads/IronSourceSDK.h"
#include "services/ads/PellowSDK.h"
#include "services/ads/TopOnSDK.h"
#include "services/analytics/AnalyzeManager.h"
#include "services/native/SdkUtils.h"

void AdManager::StartUp(bool withOutSdk, const AdAccount& account) {
  // The screens name their placements through the game state.
  GameGlobalData::AD_APPKEY = account.appKey;
  GameGlobalData::AD_SECRET = account.appSecret;
  GameGlobalData::AD_INTER = account.interstitial;
  GameGlobalData::AD_VEDIO = account.video;
  GameGlobalData::AD_VEDIO2 = account.video2;
  GameGlobalData::AD_UMENKEY = account.analyticsKey;
  isDebug = withOutSdk ? false : SdkUtils::Instance().GetAdDebug();
  isTest = withOutSdk ? true : SdkUtils::Instance().GetAdTest();
  if (isTest) return;
  // The order matters: InitSdk creates the arguments, the two registrations refuse to work without
  // them, and CreateSDK hands them to the adapter, whose Init must find both event tables filled.
  InitSdk(GameGlobalData::AD_APPKEY, GameGlobalData::AD_SECRET, GameGlobalData::AD_CHANNEL,
          GameGlobalData::AD_UMENKEY);
  InitInterstitial<AdInterAction>({GameGlobalData::AD_INTER});
  InitVideo<AdVideoAction>({GameGlobalData::AD_VEDIO, GameGlobalData::AD_VEDIO2});
  // Only a start-up that succeeded opens the adverts; a failed one leaves them closed for the run.
  CreateSDK(TYPE_TOPON_SDK, [](bool success, const std::string&) {
    if (success) GameGlobalData::InitAd = true;
  });
}

void AdManager::InitSdk(const std::string& appKey, const std::string& appSecret,
                        const std::string& appChannel, const std::string& umKey) {
  // An existing object is reused, so changing the keys keeps the placements and event tables
  // already registered.
  if (!_adArgs) _adArgs = std::make_unique<AdArgs>();
  _adArgs->Appkey = appKey;
  _adArgs->Appsecret = appSecret;
  _adArgs->Appchannel = appChannel;
  _adArgs->UMKey = umKey;
}

void AdManager::LogNoArgs() const {
  engine::log::Error("AdArgs参数为空,请先执行InitSdkID");
}

void AdManager::CreateSDK(int type, AdBase::InitCallback callback) {
  switch (type) {
    case TYPE_TOPON_SDK:
      _advertisement = std::make_unique<TopOnSDK>();
      break;
    case TYPE_PELLOW_SDK:
      _advertisement = std::make_unique<PellowSDK>();
      break;
    case TYPE_IRON_SOURCE:
      _advertisement = std::make_unique<IronSourceSDK>();
      break;
    default:
      // An unknown type keeps the adapter in use, and the callback is not called.
      return;
  }
  if (!_adArgs) InitSdk("", "", "", "");
  // The flag is set before Init because PellowSDK copies it into its callback object there.
  _advertisement->SetDebug(isDebug);
  _advertisement->Init(*_adArgs, std::move(callback));
}

void AdManager::LoadInterstitial(const std::string& id) {
  if (isTest || !_advertisement) return;
  _advertisement->LoadInterstitial(id);
}

void AdManager::LoadVideo(const std::string& id) {
  if (isTest || !_advertisement) return;
  _advertisement->LoadVideo(id);
}

void AdManager::ShowInterstitial(const std::string& id, const std::string& scene,
                                 AdAction::Completion onComplete) {
  Show(id, scene, std::move(onComplete), &AdBase::ShowInterstitial);
}

void AdManager::ShowVideo(const std::string& id, const std::string& scene, AdAction::Completion onComplete) {
  Show(id, scene, std::move(onComplete), &AdBase::ShowVideo);
}

// The member pointer names a virtual operation of AdBase, so the call still reaches the adapter's
// override.
void AdManager::Show(const std::string& id, const std::string& scene, AdAction::Completion onComplete,
                     std::string (AdBase::*show)(const std::string&, const std::string&)) {
  if (isTest) {
    if (onComplete) onComplete(true);
    return;
  }
  if (!_advertisement) {
    if (onComplete) onComplete(false);
    return;
  }
  // The adapter is asked first because only its answer tells which placement the later events will
  // name.
  OnComplete(id, (_advertisement.get()->*show)(id, scene), std::move(onComplete));
}

void AdManager::OnComplete(const std::string& id, const std::string& shown, AdAction::Completion callback) {
  // The requested id finds the listener, but the show waits under the placement played: if "b" is
  // requested and "a" plays, the listener of "b" waits for an event of "a".
  auto it = _AdAction.find(id);
  if (it == _AdAction.end()) {
    // Nothing can ever answer a show of an unregistered placement.
    if (callback) callback(false);
    return;
  }
  it->second->BeginShow(shown, std::move(callback));
}

AdAction* AdManager::Listener(const std::string& id) const {
  auto it = _AdAction.find(id);
  return it == _AdAction.end() ? nullptr : it->second.get();
}

bool AdManager::IsLoad(const std::string& id, const std::string& path) {
  if (isTest) return true;
  // Until start-up has succeeded the answer is false and no fill is reported, so analytics counts
  // only real queries to the adapter.
  if (!GameGlobalData::InitAd) return false;
  if (!_AdAction.count(id) || !_advertisement) {
    engine::log::Error("IsLoad is not contain:, path : {}", path);
    return false;
  }
  bool loaded = _advertisement->IsLoad(id);
  if (loaded)
    AnalyzeManager::Instance().LoadVideoAndFill(path);
  else
    AnalyzeManager::Instance().LoadVideoAndNoFill(path);
  return loaded;
}
