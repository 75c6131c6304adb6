#pragma once
// One event of the simulated mediation network, as it is queued for delivery to a listener.
#include <string>
#include <utility>

namespace engine::device {

enum class AdFormat { Video, Interstitial };

// PlayFailed of an interstitial is its show failure.
enum class AdEventKind { Loaded, LoadFailed, PlayStart, PlayEnd, PlayFailed, Reward, Clicked, Shown, Closed };

struct AdEvent {
  AdEvent() = default;
  AdEvent(AdFormat f, AdEventKind k, std::string p, bool r = false, int c = 0, std::string m = {})
      : format(f), kind(k), placement(std::move(p)), rewarded(r), code(c), message(std::move(m)) {}

  AdFormat format = AdFormat::Video;
  AdEventKind kind = AdEventKind::Loaded;
  std::string placement;
  bool rewarded = false;  // Closed of a video
  int code = 0;           // LoadFailed, PlayFailed
  std::string message;
};

}  // namespace engine::device
