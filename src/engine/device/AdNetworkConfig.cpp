/*
 * Reads the simulated network's settings, offering each member's declared default as the fallback.
 */
#include "engine/device/AdNetworkConfig.h"

#include <algorithm>

#include "engine/settings/Settings.h"

namespace engine::device {

AdNetworkConfig AdNetworkConfig::FromSettings(const Settings& s) {
  AdNetworkConfig c;
  // A setting of 1.5 becomes 1.0 and -0.2 becomes 0.0.
  c.fillRate = std::clamp(s.Get("adFillRate", c.fillRate), 0.0, 1.0);
  c.loadDelay = std::max(0.0, s.Get("adLoadDelay", c.loadDelay));
  c.startFails = s.Get("adStartFails", c.startFails);
  c.playFails = s.Get("adPlayFails", c.playFails);
  c.rewarded = s.Get("adRewarded", c.rewarded);
  return c;
}

}  // namespace engine::device
