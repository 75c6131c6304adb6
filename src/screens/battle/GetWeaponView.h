#pragma once
// The popup that announces the weapon the last virus level unlocked: its name and picture, and a
// claim that leads straight to the weapon screen. Over the battle-ready screen the waiting plane
// rests while the weapon screen is open; over the board the idle economy pauses until the weapon
// screen closes.
#include <memory>
#include <string>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

class GetWeaponViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "GetWeaponViewComponent"; }
  VELMORA_BINDABLE(GetWeaponViewComponent)
  VELMORA_BIND(engine::Button*, btn_close);
  VELMORA_BIND(engine::Label*, txt_title);
  VELMORA_BIND(engine::Label*, txt_title_sec);
  VELMORA_BIND(engine::Label*, txt_get_button);
  // One picture per weapon id, in id order.
  VELMORA_BIND(std::vector<engine::Object*>, WeaponList);
};

class GetWeaponView;

class GetWeaponViewMediator : public ScreenMediator<GetWeaponView> {
 public:
  static constexpr const char* NAME = "GetWeaponViewMediator";
  // The weapons' names are the language texts from this number on, by weapon id.
  static constexpr int kNameText = 277;

  explicit GetWeaponViewMediator(GetWeaponView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;
  void Close();
  // The weapon shown by the last showing; -1 when the level passed unlocked none.
  int shownWeapon() const { return _shown; }

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  GetWeaponViewComponent& c();
  void Show();
  int _shown = -1;
  idle::PopupState _popup;
};

class GetWeaponView : public ScreenView<GetWeaponViewComponent> {
 public:
  GetWeaponView() : ScreenView({"VenomUI/ui_getweapon", 100, true, screen::DepthMove::World15}) {}
  GetWeaponViewMediator* mediator() const;

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
