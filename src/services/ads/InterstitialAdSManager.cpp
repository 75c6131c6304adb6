/*
 * Decides from progress, a per-run count and the time since the last reset whether an interstitial
 * may appear. The gates only read the count of shows; ShowInterstitialAds raises it and restarts
 * the clock once an advert was loaded and requested.
 */
#include "services/ads/InterstitialAdSManager.h"

#include "core/base/GameUtils.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "services/ads/AdAccount.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeManager.h"
#include "services/analytics/DataAnalysisConfig.h"

double InterstitialAdSManager::Elapsed() const {
  return GameUtils::GetCurrentTime() - timestamp;
}

void InterstitialAdSManager::ResetTimestamp() {
  timestamp = GameUtils::GetCurrentTime();
}

void InterstitialAdSManager::InitTimestamp() {
  // A running clock is left alone; with openLv at 5, level 6 is the first that starts it here.
  if (GameGlobalData::actualVenomLevelID() > openLv && timestamp <= 0) ResetTimestamp();
}

bool InterstitialAdSManager::CanShowInBattle() {
  if (GameGlobalData::actualVenomLevelID() <= openLv) return false;
  if (intTimes >= intTimesMax) return false;
  if (timestamp <= 0) {
    InitTimestamp();
    return false;
  }
  // The wait grows with every show: 60, 75, 90, then 105 before the fourth.
  return Elapsed() >= 60 + 15 * intTimes;
}

bool InterstitialAdSManager::CanShowInGoldLv() {
  if (intTimes >= intTimesMax) return false;
  if (timestamp <= 0) {
    InitTimestamp();
    return false;
  }
  return Elapsed() >= 60;
}

bool InterstitialAdSManager::CanShowInUpgrade() {
  int unlock = GameGlobalData::unlockID;
  if (unlock <= unlockLv) return false;
  if (intTimes >= intTimesMax) return false;
  if (Elapsed() < 40) return false;
  // Above unlockLv 4, ids 6 and 8 pass, 5 and 7 do not, and every id from 9 on does.
  return unlock % 2 == 0 || unlock > 8;
}

void InterstitialAdSManager::AddCloseUIViewTimes() {
  if (GameGlobalData::unlockID > unlockLv) curCloseUIViewTimes += 1;
}

void InterstitialAdSManager::CanShowClickView() {
  if (GameGlobalData::unlockID <= unlockLv) return;
  AddCloseUIViewTimes();
  // The count is not cleared on a refusal, so after the tenth close each further one tries again.
  if (curCloseUIViewTimes < closeUIViewTimesMax || intTimes >= intTimesMax) return;
  if (timestamp <= 0) {
    InitTimestamp();
    return;
  }
  if (Elapsed() < 40) return;
  engine::Runtime::Current().timers().Register(0.02f, [] { Instance().ShowInterstitialAds("closeView"); });
}

bool InterstitialAdSManager::ShowInterstitialAds(const std::string& path) {
  auto& ads = AdManager::Instance();
  const std::string& placement = GameGlobalData::AD_INTER;
  if (!ads.IsLoad(placement, DataAnalysisConfig::INIT_TYPE_BATTLE)) return false;
  ads.ShowInterstitial(placement, DataAnalysisConfig::INIT_TYPE_BATTLE);
  intTimes += 1;
  ResetTimestamp();
  AnalyzeManager::Instance().ShowInterstitial(intTimes, path);
  curCloseUIViewTimes = 0;
  return true;
}
