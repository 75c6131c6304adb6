#pragma once
// What the desktop stand-in of the app's native side answers.
#include <string>

namespace engine::device {

enum class ShareAnswer { Success, Fail, None };

struct BridgeAnswers {
  bool adTest = false;
  bool adDebug = false;
  bool analyticsTest = false;
  bool analyticsDebug = false;
  std::string advertisingId;
  ShareAnswer share = ShareAnswer::Success;  // how a started share ends
  std::string serverTime;                     // reported once after start when not empty
};

}  // namespace engine::device
