#pragma once
// The opening and closing of a popup, and its rewarded-video button.
//
// A popup is open from its init notification (dimmer on, _isInit set) to its close (hidden at once,
// the loading dots stopped, _isInit cleared, dimmer off). Each popup holds the shared dimmer once;
// it stays on while another popup holds it.
//
// A video button shows whether its placement's video is ready: interactable with the screen's ready
// text, or disabled with the loading text and three dots typed out behind it once a second, again and
// again. A click with the screen's free flag set grants at once; else a video that is not ready
// gives the no-video toast; else the video is shown and its callback decides.
#include <functional>
#include <string>

#include "engine/tween/Tween.h"

class UIView;
namespace engine {
class Button;
class Label;
}  // namespace engine

namespace idle {

enum class Placement { Common, Second };
// The placement's identifier, as configured at start-up.
const std::string& PlacementId(Placement placement);

class PopupState {
 public:
  bool isInit() const { return _isInit; }
  // Dimmer on, open.
  void Open();
  // Hidden, dots stopped, closed, dimmer off.
  void Close(UIView& view, engine::Label* dots = nullptr);

 private:
  bool _isInit = false;
};

class VideoButton {
 public:
  struct Setup {
    Placement placement = Placement::Common;
    std::string tag;                         // labels the advert's reports
    const std::string* readyText = nullptr;  // a LanguageConfig text, read when shown
  };

  VideoButton() = default;
  VideoButton(Setup setup, engine::Button* button, engine::Label* label, engine::Label* dots)
      : _setup(std::move(setup)), _button(button), _label(label), _dots(dots) {}

  // Shows the readiness; nothing while the popup is closed.
  void Refresh(bool isInit);
  // Free: the callback at once with true. Not ready: the no-video toast. Else the video.
  void Click(bool isFree, std::function<void(bool)> onReward);
  // Stops the dots (on close).
  void StopDots();

  const Setup& setup() const { return _setup; }

 private:
  Setup _setup;
  engine::Button* _button = nullptr;
  engine::Label* _label = nullptr;
  engine::Label* _dots = nullptr;
  engine::Tween _dotsTween;
};

// The order of a watched video's reward: the feature's own report, the video report with the tag
// (unless the feature has none), the grant, then the close. Nothing without the reward.
struct RewardSteps {
  std::function<void()> report;
  bool reportShowVideo = true;
  std::function<void()> grant;
  std::function<void()> close;
};
void OnVideoReward(bool isReward, const std::string& tag, const RewardSteps& steps);

// Types "..." into the label over a second, without end; the returned tween stops it.
engine::Tween LoadingDots(engine::Label& dots);

}  // namespace idle
