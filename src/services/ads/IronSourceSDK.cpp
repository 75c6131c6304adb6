/*
 * Adapts a network that plays one placement per kind to an interface that takes any registered id.
 * Init gives the network a listener holding its own copies of the event tables, then starts it;
 * the first loads follow from the main thread. Readiness checks and shows for any known id are
 * redirected to the first placement of its kind, and the show operations return that placement so
 * the caller can match the events.
 */
#include "services/ads/IronSourceSDK.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/device/SimulatedAdNetwork.h"

namespace {

// Looked up from the running engine at each call, so no reference to the network is kept.
engine::device::SimulatedAdNetwork& Network() {
  return engine::Runtime::Current().Get<engine::device::SimulatedAdNetwork>();
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// The SDK's events, raised for the first placement of their kind (nothing when there is none). The
// simulated network does not reload by itself as this SDK does, so a used-up video is requested again
// from the main thread.
class IronSourceSDK::Listener : public engine::device::RewardedVideoListener,
                                public engine::device::InterstitialListener {
 public:
  // Ids and tables are copied, so the events do not depend on the adapter's own arguments.
  Listener(const AdArgs& args, engine::MainThreadQueue& queue)
      : video_(args.VideoIDs.empty() ? "" : args.VideoIDs[0]),
        inter_(args.InterstitialIDs.empty() ? "" : args.InterstitialIDs[0]),
        videoEvent_(args.VideoEvent),
        interEvent_(args.InterstitialEvent),
        queue_(queue) {}

  // Availability changed, whichever way.
  void OnVideoLoaded(const std::string&) override { Raise(video_, videoEvent_.OnLoad); }
  // A failed load is raised as OnLoad as well, not as OnError, so a receiver has to ask IsLoad
  // whether a video is there.
  void OnVideoLoadFailed(const std::string&, int, const std::string&) override {
    Raise(video_, videoEvent_.OnLoad);
  }
  void OnVideoReward(const std::string&) override {
    if (!video_.empty() && videoEvent_.OnReward) videoEvent_.OnReward(video_, "video", 0);
  }
  void OnVideoClosed(const std::string&, bool) override {
    Raise(video_, videoEvent_.OnClose);
    ReloadVideo();
  }
  void OnVideoPlayFailed(const std::string&, int code, const std::string& message) override {
    // Code 7 with the message "busy" arrives as "7, description : busy".
    if (!video_.empty() && videoEvent_.OnShowError)
      videoEvent_.OnShowError(video_, std::to_string(code) + ", description : " + message);
    ReloadVideo();
  }
  void OnInterstitialShowFailed(const std::string&) override {
    if (!inter_.empty() && interEvent_.OnShowError)
      interEvent_.OnShowError(inter_, "0, description : show failed");
  }
  void OnInterstitialClosed(const std::string&) override {
    Raise(inter_, interEvent_.OnClose);
    if (inter_.empty()) return;
    // The task carries its own copy of the id, so it does not need the listener to exist when it
    // runs.
    queue_.Post([id = inter_] { Network().LoadInterstitial(id, {}); });
  }

 private:
  static void Raise(const std::string& id, const std::function<void(const std::string&)>& fn) {
    if (!id.empty() && fn) fn(id);
  }
  void ReloadVideo() {
    if (video_.empty()) return;
    queue_.Post([id = video_] { Network().LoadRewardedVideo(id, {}); });
  }

  // All of these are fixed at construction, so the SDK's thread can read them without a lock.
  const std::string video_;
  const std::string inter_;
  const AdEventListen videoEvent_;
  const AdEventListen interEvent_;
  engine::MainThreadQueue& queue_;
};

IronSourceSDK::IronSourceSDK() : queue_(engine::Runtime::Current().mainQueue()) {}

IronSourceSDK::~IronSourceSDK() = default;

void IronSourceSDK::Init(const AdArgs& args, InitCallback callback) {
  _adArgs = args;
  // The listener is built and registered before the network starts, so events raised during the
  // start already find it.
  listener_ = std::make_shared<Listener>(_adArgs, queue_);
  auto& network = Network();
  VideoIdList.insert(VideoIdList.end(), args.VideoIDs.begin(), args.VideoIDs.end());
  InterstitialIdList.insert(InterstitialIdList.end(), args.InterstitialIDs.begin(),
                            args.InterstitialIDs.end());
  if (!VideoIdList.empty()) network.SetRewardedVideoListener(listener_);
  if (!InterstitialIdList.empty()) network.SetInterstitialListener(listener_);
  // This SDK fetches its adverts once it has started; the stand-in is asked to, from the main thread.
  network.Start(args.Appkey, args.Appsecret, [this, &queue = queue_](bool, const std::string&) {
    // The start's result is not looked at: the first loads are queued whenever the network
    // answers.
    queue.Post([this] {
      if (!VideoIdList.empty()) Network().LoadRewardedVideo(VideoIdList[0], {});
      if (!InterstitialIdList.empty()) Network().LoadInterstitial(InterstitialIdList[0], {});
    });
  });
  // Success is reported without waiting for the network's own start answer.
  if (callback) callback(true, "");
}

bool IronSourceSDK::IsLoad(const std::string& id) {
  // With videos "a" and "b" registered, asking for "b" returns the readiness of "a", which is the
  // one ShowVideo would play.
  if (Contains(VideoIdList, id)) return Network().IsRewardedVideoReady(VideoIdList[0]);
  if (Contains(InterstitialIdList, id)) return Network().IsInterstitialReady(InterstitialIdList[0]);
  return false;
}

std::string IronSourceSDK::ShowVideo(const std::string& id, const std::string& scene) {
  AdBase::ShowVideo(id, scene);
  if (VideoIdList.empty()) return id;
  Network().ShowRewardedVideo(VideoIdList[0]);
  // AdManager ties the callback to this returned id; returning the requested "b" while "a" plays
  // would leave the show without a matching event.
  return VideoIdList[0];
}

std::string IronSourceSDK::ShowInterstitial(const std::string& id, const std::string& scene) {
  AdBase::ShowInterstitial(id, scene);
  if (InterstitialIdList.empty()) return id;
  Network().ShowInterstitial(InterstitialIdList[0]);
  return InterstitialIdList[0];
}

void IronSourceSDK::OnPause(bool paused) {
  // Needs only the running engine, not an adapter instance, hence static.
  Network().OnPause(paused);
}
