#pragma once
// The plane-up popup: a plane just bought or merged, not yet placed, may become a higher plane for a
// rewarded video (the very first offer is free). The video places the offered plane, the close
// places the plane at hand; either arrives as a gift box holding it, or waits in the board's gift
// queue while the board is full. An offer that would not be higher skips the popup and places the
// plane at hand, and a plane that arrives while the popup is open is placed at once, so no road
// drops a plane.
#include "engine/anim/Animator.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class PlaneUpComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "PlaneUpComponent"; }
  VELMORA_BINDABLE(PlaneUpComponent)
  VELMORA_BIND(engine::Button*, close);
  VELMORA_BIND(engine::Button*, ads);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtNext);
  VELMORA_BIND(engine::Label*, txtCur);
  VELMORA_BIND(engine::Image*, imgNext);
  VELMORA_BIND(engine::Image*, imgCur);
  VELMORA_BIND(engine::Image*, imgBg);
  VELMORA_BIND(engine::Label*, txtAds);
  VELMORA_BIND(engine::Label*, txtAdsAnim);
  VELMORA_BIND(engine::Image*, AdIcon);
  VELMORA_BIND(engine::Label*, txtIntroduce);
  VELMORA_BIND(engine::Animator*, anim_AdbtnAnim);
};

class PlaneUpView;

class PlaneUpViewMediator : public ScreenMediator<PlaneUpView> {
 public:
  static constexpr const char* NAME = "PlaneUpViewMediator";
  static constexpr const char* kTag = "planeUp";
  static constexpr const char* kPlaneAtlas = "Sprite/sprites_plane";

  explicit PlaneUpViewMediator(PlaneUpView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool isInit() const { return _popup.isInit(); }
  int planeAtHand() const { return tempId; }

  void OnClickAds();
  void OnClose();
  // The video's answer (also the free road's, with true).
  void ADSCallback(bool isReward);

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  PlaneUpComponent& c();
  void Open(int planeId);
  void Init();
  void InitTweener();
  void RefreshAdState();
  // Places the plane: a gift box holding it, or a queue entry holding it on a full board.
  static void Add(int planeId);
  void CloseCallback();

  idle::PopupState _popup;
  int tempId = 0;
  engine::Tween tweener;
  idle::VideoButton _video;
};

class PlaneUpView : public ScreenView<PlaneUpComponent> {
 public:
  PlaneUpView() : ScreenView({"ui_planeupview", 110, false, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
