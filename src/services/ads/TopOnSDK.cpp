/*
 * Start-up answers, load requests and readiness checks all go through one network object that is
 * looked up in the current runtime on every call. Init stores the arguments, and its continuation
 * on the main queue fills the two id lists that IsLoad and OtherVideo rely on. Each kind of advert
 * has one listener, built by the first load from the stored event table and shared by all its
 * placements. Network events pass through that listener straight to the table's handlers, still on
 * the network's thread, so handlers must do their own hop to the main thread.
 */
#include "services/ads/TopOnSDK.h"

#include <algorithm>

#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/device/SimulatedAdNetwork.h"
#include "engine/log/Log.h"
#include "services/ads/AdManager.h"

namespace {

engine::device::SimulatedAdNetwork& Network() {
  return engine::Runtime::Current().Get<engine::device::SimulatedAdNetwork>();
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Per-network settings handed over with the first video placement: network id to a compact JSON
// object, in this order.
const engine::device::SimulatedAdNetwork::Extras& PerNetworkSettings() {
  // The function-local static is built once, on the first call, and then shared, so callers get a
  // reference that stays valid.
  static const engine::device::SimulatedAdNetwork::Extras settings = [] {
    engine::device::SimulatedAdNetwork::Extras s;
    for (const char* key : {"2", "6", "5", "4", "3", "7", "9", "10", "11", "12"}) s[key] = "{}";
    s["13"] = R"({"orientation":1,"isSoundEnable":true,"isBackButtonImmediatelyEnable":false})";
    s["14"] = R"({"enableConfirmationDialog":false,"enableResultsDialog":false})";
    s["15"] =
        R"({"requirePermission":true,"orientation":1,"supportDeepLink":true,"rewardName":"金币","rewardCount":1})";
    return s;
  }();
  return settings;
}

const engine::device::SimulatedAdNetwork::Extras kVideoExtras{{"age", "22"}, {"sex", "lady"}, {"rv", "1"}};
const engine::device::SimulatedAdNetwork::Extras kInterstitialExtras{
    {"age", "22"}, {"sex", "lady"}, {"interstitial", "3"}};

}  // namespace

// Rewarded-video events of the network, forwarded on its thread.
class TopOnSDK::UpArpuCallbackListener : public engine::device::RewardedVideoListener {
 public:
  explicit UpArpuCallbackListener(const AdEventListen& videoEvent) : event_(videoEvent) {}
  void OnVideoLoaded(const std::string& p) override {
    // An entry left unset in the event table is skipped, here and in the other handlers, so a
    // table may fill in just the events it needs.
    if (event_.OnLoad) event_.OnLoad(p);
  }
  // The network's numeric code is dropped; the handler gets the placement and the message text.
  void OnVideoLoadFailed(const std::string& p, int, const std::string& message) override {
    if (event_.OnError) event_.OnError(p, message);
  }
  void OnVideoPlayFailed(const std::string& p, int, const std::string& message) override {
    if (event_.OnShowError) event_.OnShowError(p, message);
  }
  void OnVideoReward(const std::string& p) override {
    // The network names no reward of its own here, so the handler is given the fixed kind "video"
    // and amount 0.
    if (event_.OnReward) event_.OnReward(p, "video", 0);
  }
  void OnVideoClosed(const std::string& p, bool rewarded) override {
    if (event_.OnCloseVideo) event_.OnCloseVideo(p, rewarded);
  }

 private:
  const AdEventListen event_;  // a copy made on the main thread before the network is told of it
};

// Interstitial events of the network, forwarded on its thread.
class TopOnSDK::InterstitalCallback : public engine::device::InterstitialListener {
 public:
  explicit InterstitalCallback(const AdEventListen& interstitialEvent) : event_(interstitialEvent) {}
  void OnInterstitialLoaded(const std::string& p) override {
    if (event_.OnLoad) event_.OnLoad(p);
  }
  void OnInterstitialLoadFailed(const std::string& p, int, const std::string& message) override {
    if (event_.OnError) event_.OnError(p, message);
  }
  void OnInterstitialShowFailed(const std::string& p) override {
    // This event brings no message, so a fixed text fills the handler's message argument.
    if (event_.OnShowError) event_.OnShowError(p, "onInterstitialAdFailedToShow");
  }
  void OnInterstitialClosed(const std::string& p) override {
    if (event_.OnClose) event_.OnClose(p);
  }

 private:
  const AdEventListen event_;
};

TopOnSDK::TopOnSDK() : queue_(engine::Runtime::Current().mainQueue()) {}

TopOnSDK::~TopOnSDK() = default;

void TopOnSDK::SetDebug(bool isDebug) {
  // Only the network's own log; this adapter writes no base log lines.
  Network().SetLogDebug(isDebug);
}

void TopOnSDK::Init(const AdArgs& args, InitCallback callback) {
  // Kept as a member because the continuation and both listeners read it after this call has
  // returned.
  _adArgs = args;
  auto& network = Network();
  network.SetChannel(GameGlobalData::AD_CHANNEL);
  network.SetCustomMap({{"engineData", "test_data"}});
  // The answer comes on the network's thread; the placements and the game's callback are main-thread
  // state, so the continuation runs there.
  network.Start(
      _adArgs.Appkey, _adArgs.Appsecret,
      [this, &queue = queue_, callback = std::move(callback)](bool success, const std::string& message) {
        // Only the post happens on the network's thread. The task uses this object later, so the
        // adapter must still exist when the main queue runs it.
        queue.Post([this, callback, success, message] {
          if (success)
            engine::log::Info("Developer Develop callback SDK initSuccess");
          else
            engine::log::Warn("Developer callback SDK initFail:{}", message);
          // Placements are registered and requested after either answer, success or failure.
          // Before this point both lists are empty, so IsLoad answers false for every id.
          VideoIdList.insert(VideoIdList.end(), _adArgs.VideoIDs.begin(), _adArgs.VideoIDs.end());
          for (const auto& id : VideoIdList) LoadVideo(id);
          InterstitialIdList.insert(InterstitialIdList.end(), _adArgs.InterstitialIDs.begin(),
                                    _adArgs.InterstitialIDs.end());
          for (const auto& id : InterstitialIdList) LoadInterstitial(id);
          // The game's callback comes last, when all loads have been requested, and gets an empty
          // text even on failure; the network's message goes to the log alone.
          if (callback) callback(success, "");
        });
      });
}

void TopOnSDK::LoadVideo(const std::string& unitId) {
  auto& network = Network();
  // The listener is registered before the first request, so that request's outcome has a receiver.
  // The per-network settings go with this first placement and are not sent again for later ones.
  // The event table is copied here, so later changes to _adArgs do not reach the listener.
  if (!callbackListener) {
    callbackListener = std::make_shared<UpArpuCallbackListener>(_adArgs.VideoEvent);
    network.SetRewardedVideoListener(callbackListener);
    network.AddRewardedVideoSettings(unitId, PerNetworkSettings());
  }
  network.LoadRewardedVideo(unitId, kVideoExtras);
}

void TopOnSDK::LoadInterstitial(const std::string& unitId) {
  auto& network = Network();
  if (!_interstitialCallback) {
    _interstitialCallback = std::make_shared<InterstitalCallback>(_adArgs.InterstitialEvent);
    network.SetInterstitialListener(_interstitialCallback);
  }
  network.LoadInterstitial(unitId, kInterstitialExtras);
}

// With the list [A, B], A gives B, B gives A and an unknown C gives A. With [A] alone the answer
// is A itself, and with an empty list the id comes back unchanged.
std::string TopOnSDK::OtherVideo(const std::string& id) const {
  if (VideoIdList.empty()) return id;
  if (VideoIdList.size() > 1 && id == VideoIdList[0]) return VideoIdList[1];
  return VideoIdList[0];
}

// A readiness question also triggers loading. With videos [A, B] and A not ready, A is requested
// again and the answer is B's readiness, so true means that some video can be shown, not
// necessarily the one asked about. ShowVideo makes the same choice, which keeps the two in step.
bool TopOnSDK::IsLoad(const std::string& id) {
  auto& network = Network();
  if (Contains(VideoIdList, id)) {
    std::string asked = id;
    if (!network.IsRewardedVideoReady(asked)) {
      LoadVideo(asked);
      asked = OtherVideo(asked);
    }
    return network.IsRewardedVideoReady(asked);
  }
  if (Contains(InterstitialIdList, id)) {
    // Interstitials have no fallback. The second check sees a fresh load only if the network is
    // ready by then; otherwise the caller gets false and asks again later.
    if (!network.IsInterstitialReady(id)) LoadInterstitial(id);
    return network.IsInterstitialReady(id);
  }
  return false;
}

std::string TopOnSDK::ShowVideo(const std::string& id, const std::string& scene) {
  AdBase::ShowVideo(id, scene);
  auto& network = Network();
  // The fallback is taken without a readiness check of its own. The id returned is the placement
  // really requested, which can differ from the one passed in, so callers should match later
  // events against the returned id.
  std::string shown = network.IsRewardedVideoReady(id) ? id : OtherVideo(id);
  network.ShowRewardedVideo(shown);
  return shown;
}

std::string TopOnSDK::ShowInterstitial(const std::string& id, const std::string& scene) {
  AdBase::ShowInterstitial(id, scene);
  Network().ShowInterstitial(id);
  return id;
}
