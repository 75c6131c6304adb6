#pragma once
// The drag hint at the start of a battle: a label saying to drag the plane pulses over the screen,
// on real time (it keeps pulsing while the battle runs slowed or stopped), until a finger goes down
// on the hint. The pulse lives as long as the hint: paused when a touch closes it, played on from
// there at the next showing.
#include "core/widgets/CustomEventHandler.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/idle/IdleScreen.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

class GuidelineViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "GuidelineViewComponent"; }
  VELMORA_BINDABLE(GuidelineViewComponent)
  VELMORA_BIND(CustomEventHandler*, btn_closeGuideline);
  VELMORA_BIND(engine::Object*, obj_guideline);
  VELMORA_BIND(engine::Label*, txt_guideline);
};

class GuidelineView;

class GuidelineViewMediator : public ScreenMediator<GuidelineView> {
 public:
  static constexpr const char* NAME = "GuidelineViewMediator";
  static constexpr float kScale = 1.3f;
  static constexpr float kPulse = 0.5f;

  explicit GuidelineViewMediator(GuidelineView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool pulsing() const { return doTxtScale.IsPlaying(); }
  void ClickCloseGuideline();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  engine::Tween doTxtScale;
};

class GuidelineView : public ScreenView<GuidelineViewComponent> {
 public:
  GuidelineView() : ScreenView({"ui_guidelineview", 100, false, screen::DepthMove::None}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
