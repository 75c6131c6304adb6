#pragma once
// When an interstitial may interrupt the player: four gates, one per occasion, each open only once
// the player has progressed far enough, fewer than four interstitials were shown in this run, and
// enough time has passed since the last interstitial or the last rewarded video watched to its
// reward. Nothing here is saved. Main thread.
#include <string>

#include "core/base/Singleton.h"

class InterstitialAdSManager : public Singleton<InterstitialAdSManager> {
 public:
  int unlockLv = 4;
  int openLv = 5;
  double timestamp = 0;  // the game's time stamp of the last interstitial or rewarded video; 0: not started
  int intTimes = 0;
  int intTimesMax = 4;
  int closeUIViewTimesMax = 10;
  int curCloseUIViewTimes = 0;

  void ResetTimestamp();
  void InitTimestamp();
  bool CanShowInBattle();
  bool CanShowInGoldLv();
  bool CanShowInUpgrade();
  // Counts one screen close and, when that opens the gate, shows an interstitial 0.02 s later.
  void CanShowClickView();
  void AddCloseUIViewTimes();
  // Shows the interstitial when one is loaded; true when shown.
  bool ShowInterstitialAds(const std::string& path);
  // Adds one close (it does not set the count back).
  void ResetCurCloseUIViewTimes() { curCloseUIViewTimes += 1; }

 private:
  friend Singleton<InterstitialAdSManager>;
  InterstitialAdSManager() = default;
  double Elapsed() const;
};
