#pragma once
// The speed-up overlay: the skeletal "speedup_" animation in the player's language, played once over
// the idle screens on "DG_VIEW_SPEED_UP"; when it completes the overlay hides. A new play while one
// runs starts it again from its start.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"

class SpeedUpAnimViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SpeedUpAnimViewComponent"; }
  VELMORA_BINDABLE(SpeedUpAnimViewComponent)
  VELMORA_BIND(engine::SkeletonAnimation*, dgSpeedUp);
};

class SpeedUpAnimView;

class SpeedUpAnimViewMediator : public ScreenMediator<SpeedUpAnimView> {
 public:
  static constexpr const char* NAME = "SpeedUpAnimViewMediator";
  explicit SpeedUpAnimViewMediator(SpeedUpAnimView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  void Play();
};

class SpeedUpAnimView : public ScreenView<SpeedUpAnimViewComponent> {
 public:
  SpeedUpAnimView() : ScreenView({"ui_speedupanimview", 100, false, screen::DepthMove::None}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
