#pragma once
// Fans every analytics event out to the two channels: the analytics SDK and the native side. In
// test mode (no SDKs) both are silent. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "services/analytics/AnalyzeParams.h"
#include "services/analytics/FireBaseSdk.h"
#include "services/analytics/UmSdk.h"

class AnalyzeSdk : public Singleton<AnalyzeSdk> {
 public:
  bool IsTestUm = false;
  bool IsDebugUm = false;

  // The start-up of analytics: test mode and debug flag from the native side (test mode without
  // SDKs), then Init with the analytics key and channel.
  void StartUp(bool withOutSdk, const std::string& appKey, const std::string& channel);
  void SetUmDebug(bool isDebug) { IsDebugUm = isDebug; }
  void Init(const std::string& appKey, const std::string& channel);

  void OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args);
  void OnEventValue(const std::string& eventID, const std::vector<std::string>& args, int value);
  void StartLevel(const std::string& levelID);
  void FinishLevel(const std::string& levelID);
  void FailLevel(const std::string& levelID);
  void FireBaseOnEvent(const std::string& eventName, const AnalyzeParams& dic);

 private:
  friend Singleton<AnalyzeSdk>;
  AnalyzeSdk() = default;
  bool Off() const { return IsTestUm || !_umSdk; }

  std::unique_ptr<UmSdk> _umSdk;
  std::unique_ptr<FireBaseSdk> _fireBaseSdk;
  char _splitChar = '@';
};
