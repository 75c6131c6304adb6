#pragma once
// The toast: short messages for the player, one after another. Any code sends "TIP_VIEW_SHOW" with
// the text; each message fades in over 0.5 s, stays 1 s and fades out over 0.5 s, then the next one
// follows. An empty text is dropped. The screen is shown once at start-up and never hidden; only its
// message panel comes and goes.
#include <list>
#include <string>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/idle/IdleScreen.h"

namespace engine {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace engine

class TipViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "TipViewComponent"; }
  VELMORA_BINDABLE(TipViewComponent)
  VELMORA_BIND(engine::RectTransform*, rectTranTip);
  VELMORA_BIND(engine::CanvasGroup*, canvasGroupTip);
  VELMORA_BIND(engine::Label*, txtTip);
};

class TipView;

class TipViewMediator : public ScreenMediator<TipView> {
 public:
  static constexpr const char* NAME = "TipViewMediator";
  static constexpr float kFadeIn = 0.5f;
  static constexpr float kHold = 1.0f;
  static constexpr float kFadeOut = 0.5f;

  explicit TipViewMediator(TipView* view) : ScreenMediator(NAME, view) {}

  // Pending messages, the one on screen first.
  const std::list<std::string>& animTip() const { return _animTip; }

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  void Display();
  void FadeOut();
  void Next();

  std::list<std::string> _animTip;
  engine::Tween _fade;
};

class TipView : public ScreenView<TipViewComponent> {
 public:
  TipView() : ScreenView({"ui_tipview", 130, false, screen::DepthMove::None}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
