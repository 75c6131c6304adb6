#pragma once
// The virus mode's waiting screen between battles: the level strip, the equipped side weapon with the
// way to the weapon screen, the new-weapon dot, home, the plane change and the pulsing hint. A touch
// on the start area starts the next virus battle. From the moment it starts leaving until its next
// init every control does nothing, so a second touch cannot start or leave twice.
#include <string>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tween.h"
#include "screens/idle/IdleScreen.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
class Object;
}  // namespace engine
class CustomEventHandler;

class BattleReadyComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "BattleReadyComponent"; }
  VELMORA_BINDABLE(BattleReadyComponent)
  VELMORA_BIND(engine::Object*, obj_newWeaponNotice);
  VELMORA_BIND(engine::Button*, btn_home);
  VELMORA_BIND(engine::Button*, btn_weapon);
  VELMORA_BIND(engine::Button*, btn_planeChange);
  VELMORA_BIND(CustomEventHandler*, eventHandlerStart);
  VELMORA_BIND(engine::Image*, img_planeIcon);
  VELMORA_BIND(engine::Image*, img_weaponIcon);
  VELMORA_BIND(engine::Label*, txt_home);
  VELMORA_BIND(engine::Label*, txt_planeChange);
  VELMORA_BIND(engine::Label*, txt_guideline);
  VELMORA_BIND(engine::Object*, obj_bossIcon);
  VELMORA_BIND(engine::Label*, txt_preLevel);
  VELMORA_BIND(engine::Label*, txt_curLevel);
  VELMORA_BIND(engine::Label*, txt_nextLevel);
  VELMORA_BIND(engine::Animator*, anim_view);
};

class BattleReadyView;

class BattleReadyViewMediator : public ScreenMediator<BattleReadyView> {
 public:
  static constexpr const char* NAME = "BattleReadyViewMediator";
  static constexpr const char* kWeaponAtlas = "Sprite/sprite_weapon";
  static constexpr const char* kAnimIn = "anim_view_battleready_in";
  static constexpr const char* kAnimOut = "anim_view_battleready_out";
  static constexpr float kLeaveSeconds = 0.5f;

  explicit BattleReadyViewMediator(BattleReadyView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  void ClickStart();
  void ClickHome();
  void ClickWeapon();
  void ClickPlaneChange();
  bool isExiting = false;

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  BattleReadyComponent& c();
  void Init();
  void SetLevel();
  void SetWeaponIcon();
  void SetWeaponBtnActive();
  void SetGuidelineTween(bool on);
  void Exit(bool isHome);
  engine::Tween _pulse;
  engine::TimerHandle _hideTimer;
};

class BattleReadyView : public ScreenView<BattleReadyComponent> {
 public:
  BattleReadyView() : ScreenView({"ui_battlereadyview", 50, false, screen::DepthMove::None}) {}
  BattleReadyViewMediator* mediator() const;

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
