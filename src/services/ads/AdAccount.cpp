/*
 * Copies the account's values out of the settings and checks that the required ones are filled in.
 */
#include "services/ads/AdAccount.h"

#include "engine/Runtime.h"
#include "engine/settings/Settings.h"

AdAccount AdAccount::FromSettings() {
  const auto& s = engine::Runtime::Current().Get<engine::Settings>();
  AdAccount a;
  a.appKey = s.Get("adAppKey", "");
  a.appSecret = s.Get("adAppSecret", "");
  a.interstitial = s.Get("adInterstitial", "");
  a.video = s.Get("adVideo", "");
  a.video2 = s.Get("adVideo2", "");
  a.analyticsKey = s.Get("analyticsKey", "");
  a.analyticsChannel = s.Get("analyticsChannel", "desktop");
  return a;
}

// One missing value among these six makes the whole account incomplete. analyticsChannel is left
// out because it has a default.
bool AdAccount::complete() const {
  return !appKey.empty() && !appSecret.empty() && !interstitial.empty() && !video.empty() &&
         !video2.empty() && !analyticsKey.empty();
}
