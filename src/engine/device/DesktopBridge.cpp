/*
 * Answers the game's calls to the app's native side: some from configured answers, some by
 * recording the call, and the advert calls by passing them to the simulated network with the ad
 * position written as text. Advert results come back on the network's thread through PellowShim,
 * which turns the text into a number again and calls the game's callback there. Share results and
 * the server time are instead posted to the main queue and handed to receivers on a scene object.
 */
#include "engine/device/DesktopBridge.h"

#include <mutex>

#include "engine/Runtime.h"
#include "engine/device/NativeMessageReceiver.h"
#include "engine/device/SimulatedAdNetwork.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

namespace engine::device {

namespace {
constexpr const char* kReceiver = "CallbackHandler";
}

// Turns the network's video events into the ad-position callbacks of the activity's advert service.
class DesktopBridge::PellowShim : public RewardedVideoListener {
 public:
  void SetCallback(std::shared_ptr<PellowCallback> cb) {
    std::lock_guard<std::mutex> lock(mutex_);
    callback_ = std::move(cb);
  }
  void OnVideoLoaded(const std::string& placement) override {
    if (auto cb = Callback()) cb->onAdLoadWithPos(Position(placement));
  }
  void OnVideoLoadFailed(const std::string&, int, const std::string& message) override {
    if (auto cb = Callback()) cb->onAdFail(message);
  }
  void OnVideoPlayFailed(const std::string&, int, const std::string& message) override {
    // A failed show is not followed by a closed event from the network, so this is the one
    // callback the game gets for it.
    if (auto cb = Callback()) cb->onAdFail(message);
  }
  void OnVideoClicked(const std::string&) override {
    if (auto cb = Callback()) cb->onAdClicked();
  }
  void OnVideoClosed(const std::string& placement, bool rewarded) override {
    auto cb = Callback();
    if (!cb) return;
    if (rewarded)
      cb->onAdRewarded(Position(placement));
    else
      cb->onAdDontRewarded(Position(placement));
  }

 private:
  std::shared_ptr<PellowCallback> Callback() {
    // The copy is taken under the lock and called after it is released, so a callback may call
    // ADSDKInit again without deadlock, and the old object lives until its call returns.
    std::lock_guard<std::mutex> lock(mutex_);
    return callback_;
  }
  static int Position(const std::string& placement) {
    try {
      // Reverses the std::to_string of request and ShowAD: "12" gives 12. Text that does not start
      // with a number, or is out of range, gives 0.
      return std::stoi(placement);
    } catch (const std::exception&) {
      return 0;
    }
  }
  std::mutex mutex_;
  std::shared_ptr<PellowCallback> callback_;
};

DesktopBridge::DesktopBridge(Runtime& rt)
    : rt_(rt), answers_(BridgeAnswers::FromSettings(rt.Get<Settings>())) {
  // As the app's native side does once it is up.
  if (!answers_.serverTime.empty()) SendMessage("GetServerTimeCallback", answers_.serverTime);
}

DesktopBridge::~DesktopBridge() = default;

void DesktopBridge::Configure(const BridgeAnswers& answers) {
  // The server time is sent by the constructor alone, so one set here is not reported.
  answers_ = answers;
}

bool DesktopBridge::showVibrator(const std::vector<long long>& pattern) {
  vibrations_.push_back({Vibration::Kind::Pattern, pattern});
  return true;
}

void DesktopBridge::showVibratorNoDelay(long long millis) {
  vibrations_.push_back({Vibration::Kind::NoDelay, {millis}});
}

void DesktopBridge::cancelVibrator() {
  vibrations_.push_back({Vibration::Kind::Cancel, {}});
}

void DesktopBridge::Vibrate() {
  vibrations_.push_back({Vibration::Kind::OneShot, {}});
}

void DesktopBridge::fireBaseOnEvent(const std::string& name, const std::vector<std::string>& keys,
                                    const std::vector<std::string>& values) {
  EventParams params;
  // Stops at the shorter list: keys a, b with the single value 1 record just a=1.
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) params.emplace_back(keys[i], values[i]);
  rt_.Get<AnalyticsSink>().BridgeEvent(name, params);
}

void DesktopBridge::ADSDKInit(std::shared_ptr<PellowCallback> callback) {
  // One shim serves repeated calls; a later call only swaps the callback inside it. It replaces
  // whatever video listener the network had.
  if (!pellow_) pellow_ = std::make_shared<PellowShim>();
  pellow_->SetCallback(std::move(callback));
  auto& network = rt_.Get<SimulatedAdNetwork>();
  network.SetRewardedVideoListener(pellow_);
  // The service starts with the activity's own account, which the game never sees.
  network.Start("activity", "activity", nullptr);
}

void DesktopBridge::request(int adpos) {
  rt_.Get<SimulatedAdNetwork>().LoadRewardedVideo(std::to_string(adpos), {});
}

void DesktopBridge::ShowAD(int adpos) {
  rt_.Get<SimulatedAdNetwork>().ShowRewardedVideo(std::to_string(adpos));
}

bool DesktopBridge::isLoadedAD(int adpos) {
  return rt_.Get<SimulatedAdNetwork>().IsRewardedVideoReady(std::to_string(adpos));
}

void DesktopBridge::startShareFB(const std::string& text, const std::string& link) {
  // Recorded whatever the configured answer is; with None the game hears nothing back.
  shares_.push_back({text, link});
  switch (answers_.share) {
    case ShareAnswer::Success:
      SendMessage("ShareSuc", "desktop");
      break;
    case ShareAnswer::Fail:
      SendMessage("ShareFail", "desktop");
      break;
    case ShareAnswer::None:
      break;
  }
}

void DesktopBridge::SendMessage(const std::string& method, const std::string& argument) {
  // The strings are captured by value because the caller's may be gone when the task runs. The
  // receiver is looked up at delivery, so an object created after the call can still get the
  // message.
  rt_.mainQueue().Post([&rt = rt_, method, argument] {
    Object* target = rt.scene().Find(kReceiver);
    if (!target) {
      log::Warn("no object {} for the message {}", kReceiver, method);
      return;
    }
    for (auto* receiver : target->GetComponents<NativeMessageReceiver>())
      receiver->OnNativeMessage(method, argument);
  });
}

}  // namespace engine::device
