#pragma once
// Desktop stand-in for the app's native side: the activity's methods and the utility class's static
// methods the game calls, answered from BridgeAnswers (read from the settings); vibrations, share
// requests and the close request are recorded (the front end reads the close request and ends the
// program; the engine never ends the process itself); messages back ("ShareSuc", "ShareFail", "CloseGame",
// "GetServerTimeCallback") go to the scene object "CallbackHandler" on the main thread. The
// advert service reached through the activity ("ADSDKInit", "request", "ShowAD", "isLoadedAD")
// drives the simulated mediation network. A service of the runtime; called on the main thread,
// except SendMessage, which any thread may call.
#include <memory>
#include <string>
#include <vector>

#include "engine/device/AnalyticsSink.h"
#include "engine/device/BridgeAnswers.h"
#include "engine/device/PellowCallback.h"

namespace engine {
class Runtime;
}

namespace engine::device {

struct Vibration {
  enum class Kind { OneShot, NoDelay, Pattern, Cancel } kind;
  std::vector<long long> millis;  // the duration (NoDelay) or the pattern
};

struct ShareRequest {
  std::string text;
  std::string link;
};

class DesktopBridge {
 public:
  // Reads its answers from the settings; reports the server time once when one is set.
  explicit DesktopBridge(Runtime& rt);
  ~DesktopBridge();
  void Configure(const BridgeAnswers& answers);

  // Methods of the current activity.
  bool getIsAdTest() const { return answers_.adTest; }
  bool getIsAdDebug() const { return answers_.adDebug; }
  bool getIsUmTest() const { return answers_.analyticsTest; }
  bool getIsUmDebug() const { return answers_.analyticsDebug; }
  std::string getGoogleAdsID() const { return answers_.advertisingId; }
  void closeGame() { closeRequested_ = true; }
  bool showVibrator(const std::vector<long long>& pattern);
  void showVibratorNoDelay(long long millis);
  void cancelVibrator();
  void fireBaseOnEvent(const std::string& name, const std::vector<std::string>& keys,
                       const std::vector<std::string>& values);
  void ADSDKInit(std::shared_ptr<PellowCallback> callback);
  void request(int adpos);
  void ShowAD(int adpos);
  bool isLoadedAD(int adpos);
  // Static methods of the utility class.
  void startShareFB(const std::string& text, const std::string& link);
  // The engine's own one-shot vibration of the handset.
  void Vibrate();

  // Sends a message to the object "CallbackHandler"; it is delivered on the main thread.
  void SendMessage(const std::string& method, const std::string& argument);

  bool closeRequested() const { return closeRequested_; }
  const std::vector<Vibration>& vibrations() const { return vibrations_; }
  const std::vector<ShareRequest>& shares() const { return shares_; }

 private:
  class PellowShim;
  Runtime& rt_;
  BridgeAnswers answers_;
  bool closeRequested_ = false;
  std::vector<Vibration> vibrations_;
  std::vector<ShareRequest> shares_;
  std::shared_ptr<PellowShim> pellow_;
};

}  // namespace engine::device
