#pragma once
// Stand-in for an advert mediation SDK: start-up with app id and key, per-placement load, readiness
// and show of rewarded videos and interstitials, and listener events delivered from a worker thread
// after a delay, as a real SDK delivers them. A load asked for while the start-up has not answered
// yet waits for the answer. Fill rate, load delay, start-up and play failures and
// whether a video ends with its reward are set by AdNetworkConfig, so tests and players can script
// the network. A service of the runtime: `Runtime::Current().Get<engine::device::SimulatedAdNetwork>()`.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/AdEvent.h"
#include "engine/device/AdNetworkConfig.h"
#include "engine/device/AdNetworkListeners.h"
#include "engine/time/Random.h"

namespace engine {
class Runtime;
}

namespace engine::device {

// A call the game made, kept so that tests can check what the SDK was asked.
struct AdNetworkCall {
  std::string what;  // "start", "channel", "customMap", "videoSettings", "loadVideo", "showVideo", ...
  std::string placement;
  std::map<std::string, std::string> data;
};

class SimulatedAdNetwork {
 public:
  using StartAnswer = std::function<void(bool ok, const std::string& message)>;
  using Extras = std::map<std::string, std::string>;

  // Reads its configuration from the settings (AdNetworkConfig::FromSettings).
  explicit SimulatedAdNetwork(Runtime& rt);
  ~SimulatedAdNetwork();
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  void Configure(const AdNetworkConfig& config);
  AdNetworkConfig config() const;

  // The SDK's calls. They are made on the main thread; answers come on the network's thread.
  void SetLogDebug(bool on);
  void SetChannel(const std::string& channel);
  void SetCustomMap(const Extras& map);
  void Start(const std::string& appId, const std::string& appKey, StartAnswer answer);
  void SetRewardedVideoListener(std::shared_ptr<RewardedVideoListener> listener);
  void AddRewardedVideoSettings(const std::string& placement, const Extras& perNetwork);
  void LoadRewardedVideo(const std::string& placement, const Extras& extras);
  bool IsRewardedVideoReady(const std::string& placement) const;
  void ShowRewardedVideo(const std::string& placement);
  void SetInterstitialListener(std::shared_ptr<InterstitialListener> listener);
  void LoadInterstitial(const std::string& placement, const Extras& extras);
  bool IsInterstitialReady(const std::string& placement) const;
  void ShowInterstitial(const std::string& placement);
  // The app's pause and resume, which some SDKs want to hear about.
  void OnPause(bool paused);
  bool paused() const;

  // Delivers an event from the network's thread as if the network had raised it (scripts, tests).
  void Emit(const AdEvent& event);
  // Blocks until every event due so far has been delivered (tests; with no load delay).
  void WaitIdle();
  std::vector<AdNetworkCall> calls() const;

 private:
  using Clock = std::chrono::steady_clock;
  void Record(AdNetworkCall call);
  void Load(AdFormat format, const std::string& placement);
  void Schedule(double delaySeconds, AdEvent event);
  void Schedule(double delaySeconds, std::function<void()> task);
  void Deliver(const AdEvent& event);
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  AdNetworkConfig config_;
  Random random_;
  bool starting_ = false;
  bool started_ = false;
  bool startFailed_ = false;
  bool paused_ = false;
  std::vector<std::pair<AdFormat, std::string>> waitingForStart_;
  std::set<std::pair<AdFormat, std::string>> loading_;
  std::set<std::pair<AdFormat, std::string>> ready_;
  std::shared_ptr<RewardedVideoListener> videoListener_;
  std::shared_ptr<InterstitialListener> interListener_;
  std::multimap<Clock::time_point, std::function<void()>> due_;
  bool delivering_ = false;
  bool stop_ = false;
  std::vector<AdNetworkCall> calls_;
  std::thread worker_;
};

}  // namespace engine::device
