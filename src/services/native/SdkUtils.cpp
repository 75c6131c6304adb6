/*
 * Passes the game's requests to the desktop bridge, keeping only the advertising id on this side.
 * A share spans two classes: ShareFaceBook records its type in CallbackHandler, whose answer
 * methods later read and clear it.
 */
#include "services/native/SdkUtils.h"

#include "engine/Runtime.h"
#include "engine/device/DesktopBridge.h"
#include "services/analytics/AnalyzeManager.h"
#include "services/native/CallbackHandler.h"

namespace {
// The current activity, fetched anew for every call.
engine::device::DesktopBridge& GetMainActivity() {
  return engine::Runtime::Current().Get<engine::device::DesktopBridge>();
}
}  // namespace

// The switch has no default, so a compiler can warn about a new type without a case; values
// outside the enum give "None".
const char* ShareTypeName(ShareType type) {
  switch (type) {
    case ShareType::NewPlaneCombine:
      return "NewPlaneCombine";
    case ShareType::Continue:
      return "Continue";
    case ShareType::Clearing:
      return "Clearing";
    case ShareType::None:
      break;
  }
  return "None";
}

bool SdkUtils::GetAdTest() {
  return GetMainActivity().getIsAdTest();
}
bool SdkUtils::GetAdDebug() {
  return GetMainActivity().getIsAdDebug();
}
bool SdkUtils::GetUmTest() {
  return GetMainActivity().getIsUmTest();
}
bool SdkUtils::GetUmDebug() {
  return GetMainActivity().getIsUmDebug();
}

std::string SdkUtils::GetGaID() {
  if (_gaidTemp.empty()) _gaidTemp = GetMainActivity().getGoogleAdsID();
  return _gaidTemp;
}

void SdkUtils::CloseGame() {
  GetMainActivity().closeGame();
}

void SdkUtils::ShareFaceBook(const std::string& url, ShareType type) {
  // Set before the share starts, because an answer that finds None earns nothing. A second share
  // started before the first is answered replaces its type.
  CallbackHandler::CurShareType = type;
  AnalyzeManager::Instance().ShareEvent("ClickShare", ShareTypeName(type));
  GetMainActivity().startShareFB("Tap to play!!", url);
}

void SdkUtils::Shake(int shakeFlag) {
  if (shakeFlag == 0) GetMainActivity().Vibrate();
}
