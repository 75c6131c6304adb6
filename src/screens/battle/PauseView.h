#pragma once
// The dialog over a paused battle: continue it, leave it for the board, and switch sound and
// vibration. It reflects the two settings each time it opens; the flags are saved with the game.
#include <functional>
#include <string>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class SliderButton;

class PauseViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "PauseViewComponent"; }
  VELMORA_BINDABLE(PauseViewComponent)
  VELMORA_BIND(engine::Button*, btnBack);
  VELMORA_BIND(engine::Button*, btnContinue);
  VELMORA_BIND(SliderButton*, btnSound);
  VELMORA_BIND(SliderButton*, btnShake);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtSound);
  VELMORA_BIND(engine::Label*, txtShock);
  VELMORA_BIND(engine::Label*, txtBack);
  VELMORA_BIND(engine::Label*, txtContinues);
};

class PauseView;

class PauseViewMediator : public ScreenMediator<PauseView> {
 public:
  static constexpr const char* NAME = "PauseViewMediator";
  explicit PauseViewMediator(PauseView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  void ClickContinue();
  void ClickBack();
  void ClickSound();
  void ClickShake();

  // Pauses the cubes with their spawner and the bosses' state machines, which start-up owns; set
  // at start-up.
  static void SetBattleManagersPause(std::function<void()> pause) { _pauseManagers = std::move(pause); }

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  PauseViewComponent& c();
  static inline std::function<void()> _pauseManagers;
};

class PauseView : public ScreenView<PauseViewComponent> {
 public:
  PauseView() : ScreenView({"UI/ui_pauseview", 130, false, screen::DepthMove::World16}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
