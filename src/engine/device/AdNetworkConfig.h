#pragma once
// How the simulated mediation network behaves; read from the settings (keys below, each overridden
// by its environment variable).
namespace engine {
class Settings;
}

namespace engine::device {

struct AdNetworkConfig {
  double fillRate = 1.0;    // chance that a load finds an advert, 0 to 1
  double loadDelay = 1.0;   // seconds from a load request (or the start-up) to its answer
  bool startFails = false;  // the start-up answers with failure; every later load fails
  bool playFails = false;   // every show of a loaded advert fails to play
  bool rewarded = true;     // a played video closes with the reward flag

  // "adFillRate", "adLoadDelay", "adStartFails", "adPlayFails", "adRewarded"
  // (VELMORA_AD_FILL_RATE, VELMORA_AD_LOAD_DELAY, VELMORA_AD_START_FAILS, VELMORA_AD_PLAY_FAILS,
  // VELMORA_AD_REWARDED).
  static AdNetworkConfig FromSettings(const Settings& settings);
};

}  // namespace engine::device
