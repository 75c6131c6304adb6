#pragma once
// What the desktop stand-in of the app's native side answers; read from the settings (each key
// overridden by its environment variable).
#include <string>

namespace engine {
class Settings;
}

namespace engine::device {

enum class ShareAnswer { Success, Fail, None };

struct BridgeAnswers {
  bool adTest = false;
  bool adDebug = false;
  bool analyticsTest = false;
  bool analyticsDebug = false;
  std::string advertisingId;
  ShareAnswer share = ShareAnswer::Success;  // how a started share ends
  std::string serverTime;                    // reported once after start when not empty

  // "adTest", "adDebug", "analyticsTest", "analyticsDebug", "advertisingId", "shareAnswer"
  // ("success", "fail" or "none"), "serverTime" (VELMORA_AD_TEST, VELMORA_AD_DEBUG,
  // VELMORA_ANALYTICS_TEST, VELMORA_ANALYTICS_DEBUG, VELMORA_ADVERTISING_ID, VELMORA_SHARE_ANSWER,
  // VELMORA_SERVER_TIME).
  static BridgeAnswers FromSettings(const Settings& settings);
};

}  // namespace engine::device
