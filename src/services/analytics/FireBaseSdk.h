#pragma once
// The native side's analytics channel: the event name with its keys and values, in order.
#include "services/analytics/AnalyzeParams.h"

class FireBaseSdk {
 public:
  explicit FireBaseSdk(bool isDebug);
  void SetDebugLog(bool isDebug) { IsDebug = isDebug; }
  void OnEvent(const std::string& eventName, const AnalyzeParams& dic);

  bool IsDebug = false;
};
