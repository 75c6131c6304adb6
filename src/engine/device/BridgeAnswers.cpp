/*
 * Fills the native side's scripted answers from the settings, with each missing key falling back
 * to a default.
 */
#include "engine/device/BridgeAnswers.h"

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

namespace engine::device {

BridgeAnswers BridgeAnswers::FromSettings(const Settings& s) {
  BridgeAnswers a;
  a.adTest = s.Get("adTest", a.adTest);
  a.adDebug = s.Get("adDebug", a.adDebug);
  a.analyticsTest = s.Get("analyticsTest", a.analyticsTest);
  a.analyticsDebug = s.Get("analyticsDebug", a.analyticsDebug);
  a.advertisingId = s.Get("advertisingId", "");
  std::string share = s.Get("shareAnswer", "success");
  // The match is exact: "Fail" with a capital is not recognised, so it logs the warning and leaves
  // the default, Success, in place.
  if (share == "fail")
    a.share = ShareAnswer::Fail;
  else if (share == "none")
    a.share = ShareAnswer::None;
  else if (share != "success")
    log::Warn("setting shareAnswer is not success, fail or none; shares succeed");
  a.serverTime = s.Get("serverTime", "");
  return a;
}

}  // namespace engine::device
