#pragma once
// The settings popup: sound (music and effects together) and vibration. The switches change the two
// game flags at once and the volumes with the sound; the flags are saved at the usual save points.
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

class SettingViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SettingViewComponent"; }
  VELMORA_BINDABLE(SettingViewComponent)
  VELMORA_BIND(engine::Button*, btnClose);
  VELMORA_BIND(engine::Button*, btnSound);
  VELMORA_BIND(engine::Button*, btnShake);
  // Shown while the flag is on, and while it is off.
  VELMORA_BIND(std::vector<engine::Object*>, SoundOpenObjects);
  VELMORA_BIND(std::vector<engine::Object*>, SoundCloseObjects);
  VELMORA_BIND(std::vector<engine::Object*>, ShakeOpenObjects);
  VELMORA_BIND(std::vector<engine::Object*>, ShakeCloseObjects);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtSound);
  VELMORA_BIND(engine::Label*, txtShock);
};

class SettingView;

class SettingViewMediator : public ScreenMediator<SettingView> {
 public:
  static constexpr const char* NAME = "SettingViewMediator";
  explicit SettingViewMediator(SettingView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  void ClickSound();
  void ClickShake();
  void ClickClose();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  SettingViewComponent& c();
  void InitSound();
  void InitShake();
};

class SettingView : public ScreenView<SettingViewComponent> {
 public:
  SettingView() : ScreenView({"ui_settingview", 100, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
