/*
 * StartUp settles the two flags first and Init then builds both channel objects from them, so a
 * debug flag changed after Init does not reach them. Every event passes the Off check and is
 * dropped, not queued, in test mode or before Init.
 */
#include "services/analytics/AnalyzeSdk.h"

#include "services/native/SdkUtils.h"

void AnalyzeSdk::StartUp(bool withOutSdk, const std::string& appKey, const std::string& channel) {
  // Without SDKs the native side is not asked at all.
  IsTestUm = withOutSdk ? true : SdkUtils::Instance().GetUmTest();
  SetUmDebug(withOutSdk ? false : SdkUtils::Instance().GetUmDebug());
  Init(appKey, channel);
}

void AnalyzeSdk::Init(const std::string& appKey, const std::string& channel) {
  // Leaves both pointers null in test mode.
  if (IsTestUm) return;
  _umSdk = std::make_unique<UmSdk>(IsDebugUm, appKey, channel);
  _fireBaseSdk = std::make_unique<FireBaseSdk>(IsDebugUm);
  _splitChar = '@';
}

void AnalyzeSdk::OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args) {
  if (Off()) return;
  _umSdk->OnEvent(eventID, args, _splitChar);
}

void AnalyzeSdk::OnEventValue(const std::string& eventID, const std::vector<std::string>& args, int value) {
  if (Off()) return;
  _umSdk->OnEventValue(eventID, args, _splitChar, value);
}

void AnalyzeSdk::StartLevel(const std::string& levelID) {
  if (!Off()) _umSdk->StartLevel(levelID);
}
void AnalyzeSdk::FinishLevel(const std::string& levelID) {
  if (!Off()) _umSdk->FinishLevel(levelID);
}
void AnalyzeSdk::FailLevel(const std::string& levelID) {
  if (!Off()) _umSdk->FailLevel(levelID);
}

void AnalyzeSdk::FireBaseOnEvent(const std::string& eventName, const AnalyzeParams& dic) {
  // Off looks at _umSdk alone, which suffices because Init creates both objects together.
  if (!Off()) _fireBaseSdk->OnEvent(eventName, dic);
}
