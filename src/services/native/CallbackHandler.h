#pragma once
// The behaviour on the scene object "CallbackHandler" that receives the native side's messages:
// the answers to a share, the request to close the game and the server time. It also passes the
// app's pause and resume to the second mediation SDK.
#include <functional>
#include <map>
#include <string>

#include "engine/device/NativeMessageReceiver.h"
#include "engine/scene/Component.h"
#include "services/native/ShareType.h"

class CallbackHandler : public engine::Behaviour, public engine::device::NativeMessageReceiver {
 public:
  // The share that was started and not answered yet; None when there is none.
  static inline ShareType CurShareType = ShareType::None;
  // What a successful (or failed) share of a type earns; filled by the screens.
  static inline std::map<ShareType, std::function<void()>> ShareSucceseEvent;
  static inline std::map<ShareType, std::function<void()>> ShareFailEvent;

  void OnNativeMessage(const std::string& method, const std::string& argument) override;
  void OnApplicationPause(bool paused) override;

  void ShareSuc(const std::string& context);
  void ShareFail(const std::string& context);
  void CloseGame(const std::string& context);
  // Takes a finite time of 0 or more as the server time; empty text changes nothing, anything else
  // is logged and the previous time kept.
  static void GetServerTimeCallback(const std::string& time);
};
