/*
 * Plays the part of an advert network with one worker thread and a queue of tasks ordered by due
 * time. Public calls record themselves, decide their outcome under the mutex and schedule events;
 * the worker takes each task when it is due and Deliver updates the load state, then calls the
 * listener. Loads made while a start-up is pending are parked and replayed once it answers. The
 * mutex guards all shared state and is not recursive, so tasks, listeners and the start answer run
 * with it released and may call back into the network.
 */
#include "engine/device/SimulatedAdNetwork.h"

#include "engine/Runtime.h"
#include "engine/settings/Settings.h"

namespace engine::device {

namespace {
// Codes passed to the listeners along with a failure message.
constexpr int kNoFill = 3;
constexpr int kNotStarted = 1;
constexpr int kNotReady = 2;
constexpr int kPlayFailed = 4;
}  // namespace

// The thread starts running inside this initialiser. The class declares worker_ last, so the
// mutex, queue and flags that Run uses are already built; it must stay last.
SimulatedAdNetwork::SimulatedAdNetwork(Runtime& rt)
    : config_(AdNetworkConfig::FromSettings(rt.Get<Settings>())), worker_([this] { Run(); }) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex so that the worker cannot miss it between checking the flag and going to
    // sleep. Tasks still queued are dropped; one already running is finished before join returns.
    // A listener must not destroy the network, as the worker cannot join itself.
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SimulatedAdNetwork::Configure(const AdNetworkConfig& config) {
  std::lock_guard<std::mutex> lock(mutex_);
  config_ = config;
}

AdNetworkConfig SimulatedAdNetwork::config() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return config_;
}

void SimulatedAdNetwork::Record(AdNetworkCall call) {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.push_back(std::move(call));
}

std::vector<AdNetworkCall> SimulatedAdNetwork::calls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

void SimulatedAdNetwork::SetLogDebug(bool on) {
  Record({"logDebug", "", {{"on", on ? "1" : "0"}}});
}
void SimulatedAdNetwork::SetChannel(const std::string& channel) {
  Record({"channel", "", {{"channel", channel}}});
}
void SimulatedAdNetwork::SetCustomMap(const Extras& map) {
  Record({"customMap", "", map});
}

void SimulatedAdNetwork::Start(const std::string& appId, const std::string& appKey, StartAnswer answer) {
  // The id and key are checked for presence only; they are never recorded or logged.
  Record({"start", "", {}});
  double delay;
  bool fails;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    delay = config_.loadDelay;
    // The outcome is fixed at the call, so a later Configure does not change a start-up already
    // under way.
    fails = config_.startFails || appId.empty() || appKey.empty();
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    starting_ = true;
  }
  Schedule(delay, [this, fails, answer = std::move(answer)] {
    std::vector<std::pair<AdFormat, std::string>> waiting;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      starting_ = false;
      started_ = !fails;
      startFailed_ = fails;
      // The parked loads are taken out under the lock but replayed after it, because Load locks
      // the same mutex.
      waiting.swap(waitingForStart_);
    }
    if (answer) answer(!fails, fails ? "simulated start-up failure" : "");
    // Each parked load now waits its own delay. With a delay of 1 second, a start at 0 and a load
    // at 0.2, the start answers at about 1 and the load at about 2. After a failed start these
    // loads are answered with a failure too.
    for (auto& [format, placement] : waiting) Load(format, placement);
  });
}

void SimulatedAdNetwork::SetRewardedVideoListener(std::shared_ptr<RewardedVideoListener> listener) {
  std::lock_guard<std::mutex> lock(mutex_);
  videoListener_ = std::move(listener);
}

void SimulatedAdNetwork::SetInterstitialListener(std::shared_ptr<InterstitialListener> listener) {
  std::lock_guard<std::mutex> lock(mutex_);
  interListener_ = std::move(listener);
}

void SimulatedAdNetwork::AddRewardedVideoSettings(const std::string& placement, const Extras& perNetwork) {
  Record({"videoSettings", placement, perNetwork});
}

void SimulatedAdNetwork::LoadRewardedVideo(const std::string& placement, const Extras& extras) {
  Record({"loadVideo", placement, extras});
  Load(AdFormat::Video, placement);
}

void SimulatedAdNetwork::LoadInterstitial(const std::string& placement, const Extras& extras) {
  Record({"loadInterstitial", placement, extras});
  Load(AdFormat::Interstitial, placement);
}

void SimulatedAdNetwork::Load(AdFormat format, const std::string& placement) {
  AdEvent ev{format, AdEventKind::Loaded, placement};
  double delay;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto key = std::make_pair(format, placement);
    if (starting_) {
      // Asked before the start-up has answered: the load waits for the answer.
      waitingForStart_.push_back(key);
      return;
    }
    // Two parked requests for one placement also meet here, and the second is dropped.
    if (loading_.count(key)) return;  // one answer per load in progress
    loading_.insert(key);
    delay = config_.loadDelay;
    // The result is drawn now and only announced after the delay. With a fill rate of 0.25, a draw
    // of 0.1 loads and a draw of 0.25 or more gives no fill. A placement that is already ready
    // skips the draw and loads again.
    if (!started_) {
      ev.kind = AdEventKind::LoadFailed;
      ev.code = kNotStarted;
      ev.message = startFailed_ ? "start-up failed" : "not started";
    } else if (!ready_.count(key) && random_.Value() >= config_.fillRate) {
      ev.kind = AdEventKind::LoadFailed;
      ev.code = kNoFill;
      ev.message = "no fill";
    }
  }
  Schedule(delay, ev);
}

bool SimulatedAdNetwork::IsRewardedVideoReady(const std::string& placement) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ready_.count({AdFormat::Video, placement}) > 0;
}

bool SimulatedAdNetwork::IsInterstitialReady(const std::string& placement) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ready_.count({AdFormat::Interstitial, placement}) > 0;
}

void SimulatedAdNetwork::ShowRewardedVideo(const std::string& placement) {
  Record({"showVideo", placement, {}});
  bool ready, fails, rewarded;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Erasing both tests for the advert and uses it up, so each show needs a new load, even after
    // a simulated play failure.
    ready = ready_.erase({AdFormat::Video, placement}) > 0;
    fails = config_.playFails;
    rewarded = config_.rewarded;
  }
  if (!ready || fails) {
    Schedule(0, {AdFormat::Video, AdEventKind::PlayFailed, placement, false, ready ? kPlayFailed : kNotReady,
                 ready ? "simulated play failure" : "no advert loaded"});
    return;
  }
  // These keep their order even when the clock gives equal times, since a multimap inserts equal
  // keys after the existing ones. The reward therefore comes before the end of play and the close.
  Schedule(0, {AdFormat::Video, AdEventKind::PlayStart, placement});
  if (rewarded) Schedule(0, {AdFormat::Video, AdEventKind::Reward, placement});
  Schedule(0, {AdFormat::Video, AdEventKind::PlayEnd, placement});
  Schedule(0, {AdFormat::Video, AdEventKind::Closed, placement, rewarded});
}

void SimulatedAdNetwork::ShowInterstitial(const std::string& placement) {
  Record({"showInterstitial", placement, {}});
  bool ready, fails;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready = ready_.erase({AdFormat::Interstitial, placement}) > 0;
    fails = config_.playFails;
  }
  if (!ready || fails) {
    Schedule(0, {AdFormat::Interstitial, AdEventKind::PlayFailed, placement});
    return;
  }
  Schedule(0, {AdFormat::Interstitial, AdEventKind::Shown, placement});
  Schedule(0, {AdFormat::Interstitial, AdEventKind::Closed, placement});
}

void SimulatedAdNetwork::OnPause(bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Only remembered for paused(); deliveries go on during a pause.
  paused_ = paused;
}

bool SimulatedAdNetwork::paused() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return paused_;
}

void SimulatedAdNetwork::Emit(const AdEvent& event) {
  // Takes the same path as the network's own events, so an emitted Loaded also makes its placement
  // ready.
  Schedule(0, event);
}

void SimulatedAdNetwork::Schedule(double delaySeconds, AdEvent event) {
  Schedule(delaySeconds, [this, event = std::move(event)] { Deliver(event); });
}

void SimulatedAdNetwork::Schedule(double delaySeconds, std::function<void()> task) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto due = Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delaySeconds));
    due_.emplace(due, std::move(task));
  }
  // The worker may be asleep until a later task is due; waking it makes it look at the front of
  // the queue again.
  wake_.notify_all();
}

void SimulatedAdNetwork::Deliver(const AdEvent& e) {
  std::shared_ptr<RewardedVideoListener> video;
  std::shared_ptr<InterstitialListener> inter;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto key = std::make_pair(e.format, e.placement);
    // The state changes before the listener is told, so a listener that asks for readiness or
    // shows the advert from its loaded callback finds it ready. It changes even when no listener
    // is set.
    if (e.kind == AdEventKind::Loaded) {
      loading_.erase(key);
      ready_.insert(key);
    } else if (e.kind == AdEventKind::LoadFailed) {
      loading_.erase(key);
    }
    // Shared copies keep the listeners alive during the calls below if another thread replaces
    // them.
    video = videoListener_;
    inter = interListener_;
  }
  if (e.format == AdFormat::Video) {
    if (!video) return;
    switch (e.kind) {
      case AdEventKind::Loaded:
        video->OnVideoLoaded(e.placement);
        break;
      case AdEventKind::LoadFailed:
        video->OnVideoLoadFailed(e.placement, e.code, e.message);
        break;
      case AdEventKind::PlayStart:
        video->OnVideoPlayStart(e.placement);
        break;
      case AdEventKind::PlayEnd:
        video->OnVideoPlayEnd(e.placement);
        break;
      case AdEventKind::PlayFailed:
        video->OnVideoPlayFailed(e.placement, e.code, e.message);
        break;
      case AdEventKind::Reward:
        video->OnVideoReward(e.placement);
        break;
      case AdEventKind::Clicked:
        video->OnVideoClicked(e.placement);
        break;
      case AdEventKind::Closed:
        video->OnVideoClosed(e.placement, e.rewarded);
        break;
      case AdEventKind::Shown:
        break;
    }
    return;
  }
  if (!inter) return;
  switch (e.kind) {
    case AdEventKind::Loaded:
      inter->OnInterstitialLoaded(e.placement);
      break;
    case AdEventKind::LoadFailed:
      inter->OnInterstitialLoadFailed(e.placement, e.code, e.message);
      break;
    case AdEventKind::Shown:
      inter->OnInterstitialShown(e.placement);
      break;
    case AdEventKind::PlayFailed:
      inter->OnInterstitialShowFailed(e.placement);
      break;
    case AdEventKind::Clicked:
      inter->OnInterstitialClicked(e.placement);
      break;
    case AdEventKind::Closed:
      inter->OnInterstitialClosed(e.placement);
      break;
    case AdEventKind::PlayStart:
    case AdEventKind::PlayEnd:
    case AdEventKind::Reward:
      break;
  }
}

void SimulatedAdNetwork::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  // Tasks not yet due count as well, so this sits out any load delay. Called from a listener it
  // would never return, because delivering_ stays true until that listener is done.
  idle_.wait(lock, [this] { return due_.empty() && !delivering_; });
}

void SimulatedAdNetwork::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (stop_) return;
    if (due_.empty()) {
      idle_.notify_all();
      // Any wake-up, even a spurious one, just goes round the loop, which checks the stop flag and
      // the queue afresh.
      wake_.wait(lock);
      continue;
    }
    auto first = due_.begin();
    if (first->first > Clock::now()) {
      // The wait releases the mutex while using this entry's key. That holds because other threads
      // only insert, which leaves multimap entries in place, and only this thread erases.
      wake_.wait_until(lock, first->first);
      continue;
    }
    auto task = std::move(first->second);
    due_.erase(first);
    // Set before unlocking: the queue may now be empty while the task still runs, and WaitIdle
    // must not take that for idle.
    delivering_ = true;
    lock.unlock();
    task();
    lock.lock();
    delivering_ = false;
    // Checked after the task, which may itself have scheduled more work.
    if (due_.empty()) idle_.notify_all();
  }
}

}  // namespace engine::device
