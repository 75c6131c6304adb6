#include "services/native/CallbackHandler.h"

#include <cmath>
#include <optional>

#include "data/GameDataManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "services/ads/IronSourceSDK.h"
#include "services/analytics/AnalyzeManager.h"
#include "services/native/SdkUtils.h"

void CallbackHandler::OnNativeMessage(const std::string& method, const std::string& argument) {
  if (method == "ShareSuc")
    ShareSuc(argument);
  else if (method == "ShareFail")
    ShareFail(argument);
  else if (method == "CloseGame")
    CloseGame(argument);
  else if (method == "GetServerTimeCallback")
    GetServerTimeCallback(argument);
  else
    engine::log::Warn("CallbackHandler has no message {}", method);
}

void CallbackHandler::ShareSuc(const std::string& context) {
  engine::log::Info("shareSuccese{}  {}", context, ShareTypeName(CurShareType));
  // A share is answered once: an answer nobody asked for, or a second one, earns nothing. The
  // native side did report a success, so analytics still hears of it.
  if (CurShareType == ShareType::None) {
    engine::log::Warn("share success without a share started: no reward");
    AnalyzeManager::Instance().ShareSuccese();
    return;
  }
  ShareType type = CurShareType;
  CurShareType = ShareType::None;
  auto it = ShareSucceseEvent.find(type);
  if (it != ShareSucceseEvent.end() && it->second) {
    engine::log::Info("share success action: {}", ShareTypeName(type));
    it->second();
  }
  AnalyzeManager::Instance().ShareSuccese();
}

void CallbackHandler::ShareFail(const std::string& context) {
  engine::log::Info("shareFail{}  {}", context, ShareTypeName(CurShareType));
  if (CurShareType == ShareType::None) return;
  ShareType type = CurShareType;
  CurShareType = ShareType::None;
  auto it = ShareFailEvent.find(type);
  if (it != ShareFailEvent.end() && it->second) it->second();
}

void CallbackHandler::CloseGame(const std::string&) {
  // Messages arrive on the main thread, so the save runs here, before the app is asked to close.
  GameDataManager::Instance().SaveData();
  engine::Runtime::Current().timers().Register(0.1f, [] { SdkUtils::Instance().CloseGame(); });
}

void CallbackHandler::GetServerTimeCallback(const std::string& time) {
  if (time.empty()) return;
  // Only a time can be taken: the sign-in compares dates with it, and a NaN, an infinity or a time
  // before 1970 would make every comparison meaningless.
  std::optional<double> value = engine::ParseDouble(time);
  if (!value || !std::isfinite(*value) || *value < 0) {
    engine::log::Warn("server time '{}' is not a number of seconds of 0 or more; kept {}", time,
                      GameGlobalData::serverTime);
    return;
  }
  GameGlobalData::serverTime = *value;
}

void CallbackHandler::OnApplicationPause(bool paused) {
  engine::log::Info("CallbackHandler pause: {}", paused);
  IronSourceSDK::OnPause(paused);
}
