#pragma once
// The try-out offer at the start of a virus battle, held paused behind it: for this one battle a
// side weapon at its top levels, or the wingman. The first offer of each kind is free and can only
// be taken; every later one costs a rewarded video and can be declined. Whatever the player does,
// the offer closes into the battle hint and the battle goes on.
//
// A free use reports only its own event: it is not a video, so it raises neither the video use's
// event nor the video report.
#include <memory>
#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

class TryOutViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "TryOutViewComponent"; }
  VELMORA_BINDABLE(TryOutViewComponent)
  VELMORA_BIND(engine::Image*, img_icon);
  VELMORA_BIND(engine::Button*, btn_try_ad);
  VELMORA_BIND(engine::Button*, btn_try_free);
  VELMORA_BIND(engine::Button*, btn_close);
  VELMORA_BIND(engine::Object*, obj_weaponParent);
  VELMORA_BIND(std::vector<engine::Object*>, obj_weaponList);  // one picture per weapon id
  VELMORA_BIND(engine::Object*, obj_wingmanParent);
  VELMORA_BIND(engine::Label*, txt_adtxt);
  VELMORA_BIND(engine::Label*, txt_anim);
  VELMORA_BIND(engine::Image*, img_plane);
  VELMORA_BIND(engine::Label*, txt_headTips);
  VELMORA_BIND(engine::Label*, txt_introduce);
  VELMORA_BIND(engine::Label*, txt_wingman_Attack);
  VELMORA_BIND(engine::Label*, txt_wingman_Rate);
  VELMORA_BIND(engine::Label*, txt_weapon_Attack);
  VELMORA_BIND(engine::Label*, txt_weapon_Rate);
  VELMORA_BIND(engine::Label*, txt_free);
};

class VenomTryOutView;

class VenomTryOutViewMediator : public ScreenMediator<VenomTryOutView> {
 public:
  static constexpr const char* NAME = "VenomTryOutViewMediator";
  static constexpr const char* kWeaponTag = "weaponmax";
  static constexpr const char* kWingmanTag = "tryoutwingman";
  static constexpr const char* kPlaneAtlas = "Sprite/sprites_plane";

  explicit VenomTryOutViewMediator(VenomTryOutView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  void ClickFree();
  void ClickVideo();
  void Close();
  TryOutType curType = TryOutType::None;

  // Whether the next offer of a kind is the free first one.
  static bool IsFirst(TryOutType type);

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  TryOutViewComponent& c();
  void Show(TryOutType type);
  void ShowWingman();
  void ShowWeapon();
  // The try-out itself, for this battle.
  void Apply();
  // A video's end: a watched one is reported and applied; either way the offer closes.
  void OnVideo(bool rewarded);
  void RefreshVideo();
  const char* Tag() const { return curType == TryOutType::WingMan ? kWingmanTag : kWeaponTag; }

  idle::VideoButton _video;
};

class VenomTryOutView : public ScreenView<TryOutViewComponent> {
 public:
  VenomTryOutView() : ScreenView({"VenomUI/ui_tryOutView", 100, true, screen::DepthMove::World15}) {}
  VenomTryOutViewMediator* mediator() const;

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
