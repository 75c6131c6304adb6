/*
 * Forwards events and level progress to the runtime's analytics sink, turning "key<sep>value"
 * texts into pairs on the way. The constructor starts the sink before it sets the debug flag. That
 * flag is kept here as well, where it decides whether calls are logged.
 */
#include "services/analytics/UmSdk.h"

#include "engine/Runtime.h"
#include "engine/device/AnalyticsSink.h"
#include "engine/log/Log.h"

namespace {

// Looked up on each call, so no reference to the sink outlives a change of the runtime.
engine::device::AnalyticsSink& Sink() {
  return engine::Runtime::Current().Get<engine::device::AnalyticsSink>();
}

// With '=' as separator, "url=a?b=c" gives the key "url" and the value "a?b=c"; "url" alone is
// skipped, and "url=" gives an empty value. Order and repeated keys are kept.
engine::device::EventParams Split(const std::vector<std::string>& args, char splitChar) {
  engine::device::EventParams params;
  for (const auto& a : args) {
    // Keys are the game's own names and never hold the separator; a value may (a share link, a
    // mail address), so only the first separator splits.
    auto first = a.find(splitChar);
    if (first == std::string::npos) continue;
    params.emplace_back(a.substr(0, first), a.substr(first + 1));
  }
  return params;
}

// Used for the log line only; the sink gets the split pairs.
std::string Joined(const std::vector<std::string>& args) {
  std::string s;
  for (const auto& a : args) s += (s.empty() ? "" : ",") + a;
  return s;
}

}  // namespace

UmSdk::UmSdk(bool isDebug, const std::string& appKey, const std::string& channel) {
  if (isDebug) engine::log::Info("UmSdk start-up");
  Sink().Start(appKey, channel);
  SetDebugLog(isDebug);
}

void UmSdk::SetDebugLog(bool isDebug) {
  IsDebug = isDebug;
  Sink().SetDebugLog(isDebug);
}

void UmSdk::OnEvent(const std::string& eventID, const std::vector<std::string>& args, char splitChar) {
  Sink().Event(eventID, Split(args, splitChar));
}

void UmSdk::OnEventValue(const std::string& eventID, const std::vector<std::string>& args, char splitChar,
                         int value) {
  if (IsDebug) engine::log::Info("UmSdk OnEventValue {} {} {}", eventID, Joined(args), value);
  Sink().EventValue(eventID, Split(args, splitChar), value);
}

void UmSdk::StartLevel(const std::string& levelID) {
  if (IsDebug) engine::log::Info("UmSdk StartLevel {}", levelID);
  Sink().LevelStart(levelID);
}

void UmSdk::FinishLevel(const std::string& levelID) {
  if (IsDebug) engine::log::Info("UmSdk FinishLevel {}", levelID);
  Sink().LevelFinish(levelID);
}

void UmSdk::FailLevel(const std::string& levelID) {
  if (IsDebug) engine::log::Info("UmSdk FailLevel {}", levelID);
  Sink().LevelFail(levelID);
}
