#pragma once
// The services' managers back to their start, and the advert account the service tests start the
// network with; shared by the service tests and the fuzz targets (which link no test framework).
#include "core/base/ApplicationFacade.h"
#include "data/GameGlobalData.h"
#include "services/ads/AdAccount.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAdSManager.h"
#include "services/analytics/AnalyzeManager.h"
#include "services/analytics/AnalyzeSdk.h"
#include "services/native/CallbackHandler.h"
#include "services/native/SdkUtils.h"

namespace support {

inline void ResetServiceManagers() {
  AdManager::ResetForTests();
  InterstitialAdSManager::ResetForTests();
  AnalyzeManager::ResetForTests();
  AnalyzeSdk::ResetForTests();
  SdkUtils::ResetForTests();
  ApplicationFacade::ResetForTests();
  CallbackHandler::CurShareType = ShareType::None;
  CallbackHandler::ShareSucceseEvent.clear();
  CallbackHandler::ShareFailEvent.clear();
  GameGlobalData::InitAd = false;
}

// A complete account: the network starts with both video placements and the interstitial.
inline AdAccount TestAdAccount() {
  AdAccount a;
  a.appKey = "app";
  a.appSecret = "secret";
  a.interstitial = "inter";
  a.video = "v1";
  a.video2 = "v2";
  a.analyticsKey = "um";
  return a;
}

}  // namespace support
