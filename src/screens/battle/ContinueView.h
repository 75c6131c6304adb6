#pragma once
// The revive offer after the plane is destroyed: a rewarded video revives at once with a protective
// power-up (the shield in a boss fight and in the virus battle, else the super rush), or the player
// gives up and the failed result follows. While a video is ready the give-up control comes only
// after a 3 s count-down; without one it is offered at once. A tip says what is at stake.
#include <memory>
#include <string>

#include "data/GameEnums.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class Object;
}  // namespace engine
class ButtonWarp;
class CountDownComponent;
class ImpactWaveEffect;

class ContinueViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "ContinueViewComponent"; }
  VELMORA_BINDABLE(ContinueViewComponent)
  VELMORA_BIND(ButtonWarp*, btnContinue);
  VELMORA_BIND(engine::Button*, btnExit);  // carries the fade group of the give-up control
  VELMORA_BIND(CountDownComponent*, cdContinue);
  VELMORA_BIND(engine::Label*, txtTime);
  VELMORA_BIND(engine::Label*, txtNo);
  VELMORA_BIND(engine::Label*, txtBtnContuine);
  VELMORA_BIND(engine::Label*, txtBtnContuineAnim);
  VELMORA_BIND(engine::Object*, objTips);
  VELMORA_BIND(engine::Label*, txtTip);
  VELMORA_BIND(engine::Button*, btnShare);
  VELMORA_BIND(engine::Label*, txtShare);
};

class ContinueView;

// The tip line of a battle kind; the endless run compares the distance flown with the best.
std::string ContinueTip(LevelType kind, float flown, float best);

class ContinueViewMediator : public ScreenMediator<ContinueView> {
 public:
  static constexpr const char* NAME = "ContinueViewMediator";
  static constexpr int TIME_CONTINUE = 3;
  static constexpr int CONTINUE_TIMES = 10;
  static constexpr const char* kTag = "revive";
  static constexpr float kExitFadeSeconds = 0.8f;

  explicit ContinueViewMediator(ContinueView* view);
  ~ContinueViewMediator() override;
  void OnRegister() override;

  void ClickContinue();
  void ClickExit();
  void ShareContinue();
  void AdContinueCallback(bool rewarded);

  bool isInit() const { return _isInit; }
  int continueCount = 1;

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  ContinueViewComponent& c();
  void Init();
  void InitTips();
  void RefreshAdState();
  void OnUpdate(double t);
  void ShowExit(bool shown);
  // The revive itself: the protection, the battle resumed, the reports, the screen closed.
  void Revive(bool withShockWave, bool reportVideo);

  bool _isInit = false;
  // One shock wave for every revive of the run.
  std::unique_ptr<ImpactWaveEffect> _impactWaveEffect;
  idle::VideoButton _video;
};

class ContinueView : public ScreenView<ContinueViewComponent> {
 public:
  ContinueView() : ScreenView({"ui_continueview", 100, true, screen::DepthMove::World16}) {}
  ContinueViewMediator* mediator() const;

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
