#pragma once
// How the simulated mediation network behaves.
namespace engine::device {

struct AdNetworkConfig {
  double fillRate = 1.0;   // chance that a load finds an advert, 0 to 1
  double loadDelay = 1.0;  // seconds from a load request (or the start-up) to its answer
  bool startFails = false; // the start-up answers with failure; every later load fails
  bool playFails = false;  // every show of a loaded advert fails to play
  bool rewarded = true;    // a played video closes with the reward flag
};

}  // namespace engine::device
