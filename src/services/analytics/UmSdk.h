#pragma once
// The analytics SDK's channel: each parameter travels as one "key<sep>value" text, turned back
// into a map here at the first separator, so a value keeps any separator of its own; a text without
// a separator is dropped.
#include <string>
#include <vector>

class UmSdk {
 public:
  // Starts the SDK with the analytics key and channel (settings).
  UmSdk(bool isDebug, const std::string& appKey, const std::string& channel);

  void SetDebugLog(bool isDebug);
  void OnEvent(const std::string& eventID, const std::vector<std::string>& args, char splitChar);
  void OnEventValue(const std::string& eventID, const std::vector<std::string>& args, char splitChar,
                    int value);
  void StartLevel(const std::string& levelID);
  void FinishLevel(const std::string& levelID);
  void FailLevel(const std::string& levelID);

  bool IsDebug = false;
};
