#pragma once
// The calls the game makes to the app's native side (here the desktop bridge). Main thread.
#include <string>

#include "core/base/Singleton.h"
#include "services/native/ShareType.h"

class SdkUtils : public Singleton<SdkUtils> {
 public:
  bool GetAdTest();
  bool GetAdDebug();
  bool GetUmTest();
  bool GetUmDebug();
  // The advertising id; asked again on every call until the native side gives a non-empty one.
  std::string GetGaID();
  void CloseGame();
  // Starts a share; the native side answers with "ShareSuc" or "ShareFail" to CallbackHandler.
  void ShareFaceBook(const std::string& url, ShareType type);
  // Vibrates the handset once when the flag is 0; any other flag does nothing.
  void Shake(int shakeFlag);

 private:
  friend Singleton<SdkUtils>;
  SdkUtils() = default;

  std::string _gaidTemp;
};
