/*
 * Translates between the game's textual placement ids and the integer positions the activity works
 * with. Init wires a callback object to the video event table, hands it to the activity and only
 * then requests the numeric placements. Events come back on the network's thread with a number,
 * which is turned into text for the listener, while repeated requests are posted to the main
 * thread.
 */
#include "services/ads/PellowSDK.h"

#include <charconv>
#include <optional>

#include "engine/Runtime.h"
#include "engine/device/DesktopBridge.h"
#include "engine/log/Log.h"

namespace {

engine::device::DesktopBridge& Activity() {
  return engine::Runtime::Current().Get<engine::device::DesktopBridge>();
}

// Placements of this service are decimal ad positions; anything else cannot be asked for.
std::optional<int> Position(const std::string& id) {
  // The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12" and an
  // overflowing value give nothing.
  int n = 0;
  auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), n);
  if (ec != std::errc() || end != id.data() + id.size() || id.empty()) return std::nullopt;
  return n;
}

}  // namespace

void PellowSDK::RequestCallback::onAdDataFinish() {
  if (IsDebug) engine::log::Info("pellow onAdDataFinish");
}
void PellowSDK::RequestCallback::onAdClicked() {
  if (IsDebug) engine::log::Info("pellow onAdClicked");
}
void PellowSDK::RequestCallback::onAdFail(const std::string&) {
  // The error text is dropped, since the handler set in Init takes no argument.
  if (OnErrorCallBack) OnErrorCallBack();
}
void PellowSDK::RequestCallback::onAdLoadWithPos(int adpos) {
  if (OnAdLoadWithPosCallBack) OnAdLoadWithPosCallBack(adpos);
}
void PellowSDK::RequestCallback::onAdRewarded(int adpos) {
  if (OnAdRewardedCallBack) OnAdRewardedCallBack(adpos);
}
void PellowSDK::RequestCallback::onAdDontRewarded(int reason) {
  if (OnAdDontRewardedCallBack) OnAdDontRewardedCallBack(reason);
}

PellowSDK::PellowSDK() : queue_(engine::Runtime::Current().mainQueue()) {}

void PellowSDK::SetDebug(bool isDebug) {
  _isDebug = isDebug;
  // Before Init there is no callback object yet; the flag is then kept in the adapter and copied
  // over by Init.
  if (mSDKCallbackListener) mSDKCallbackListener->IsDebug = isDebug;
}

void PellowSDK::Init(const AdArgs& args, InitCallback callback) {
  _adArgs = args;
  mSDKCallbackListener = std::make_shared<RequestCallback>();
  mSDKCallbackListener->IsDebug = _isDebug;
  // Called on the network's thread: the tables were copied before the activity was given the object,
  // and requesting again goes through the main thread, where the activity is reached.
  const AdEventListen video = _adArgs.VideoEvent;
  auto& queue = queue_;
  // The position returns as plain decimal text, so 12 matches a placement registered as "12" but
  // not one registered as "012".
  mSDKCallbackListener->OnAdLoadWithPosCallBack = [video](int adpos) {
    if (video.OnLoad) video.OnLoad(std::to_string(adpos));
  };
  mSDKCallbackListener->OnAdRewardedCallBack = [this, video, &queue](int adpos) {
    // The reward is raised before the close, so a receiver knows of it by the time the advert
    // ends.
    if (video.OnReward) video.OnReward(std::to_string(adpos), "video", 0);
    if (video.OnClose) video.OnClose(std::to_string(adpos));
    queue.Post([this, adpos] { Request(adpos); });
  };
  mSDKCallbackListener->OnAdDontRewardedCallBack = [this, video, &queue](int reason) {
    if (video.OnClose) video.OnClose(std::to_string(reason));
    queue.Post([this, reason] { Request(reason); });
  };
  // A failure is only logged; it raises no event, so it starts no delayed reload through the
  // listener.
  mSDKCallbackListener->OnErrorCallBack = [] { engine::log::Error("pellow sdk Ad error"); };
  // The handlers are all in place before the activity gets the object, because it may call them
  // from another thread.
  Activity().ADSDKInit(mSDKCallbackListener);
  auto add = [this](const std::vector<std::string>& ids, std::vector<std::string>& own) {
    for (const auto& id : ids) {
      own.push_back(id);
      // A non-numeric id is still kept in the list but is never requested.
      if (auto n = Position(id)) Request(*n);
    }
  };
  add(args.VideoIDs, VideoIdList);
  add(args.InterstitialIDs, InterstitialIdList);
  if (callback) callback(true, "");
}

void PellowSDK::Request(int adpos) {
  if (_isDebug) engine::log::Info("广告请求................");
  Activity().request(adpos);
}

bool PellowSDK::IsLoad(const std::string& id) {
  auto n = Position(id);
  // Without a valid position the activity is not asked and the answer is false.
  return n && Activity().isLoadedAD(*n);
}

std::string PellowSDK::ShowVideo(const std::string& id, const std::string& scene) {
  AdBase::ShowVideo(id, scene);
  if (_isDebug) engine::log::Info("广告展示................");
  if (auto n = Position(id)) Activity().ShowAD(*n);
  // This adapter has no fallback placement, so the requested id is returned unchanged.
  return id;
}

std::string PellowSDK::ShowInterstitial(const std::string& id, const std::string& scene) {
  AdBase::ShowInterstitial(id, scene);
  if (_isDebug) engine::log::Info("广告展示................");
  if (auto n = Position(id)) Activity().ShowAD(*n);
  return id;
}
