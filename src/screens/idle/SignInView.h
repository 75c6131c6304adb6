#pragma once
// The seven-day sign-in popup: seven day slots (claimed, claimable today, still to come), a glow on
// the day after the claimed ones, and today's claim plainly or twice over after a video. The rule
// and the payment are SignInManager's; the popup stays open after a claim.
#include <string>
#include <vector>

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

class SignInComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SignInComponent"; }
  VELMORA_BINDABLE(SignInComponent)
  VELMORA_BIND(engine::Button*, close);
  VELMORA_BIND(engine::Button*, ads);
  VELMORA_BIND(engine::Button*, btnGet);
  VELMORA_BIND(engine::Object*, btnGot);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtBtnGet);
  VELMORA_BIND(engine::Label*, txtBtnAds);
  VELMORA_BIND(engine::Label*, txtAdsAnim);
  VELMORA_BIND(engine::Label*, txtBtnGot);
  VELMORA_BIND(std::vector<engine::Object*>, showcur);
  VELMORA_BIND(std::vector<engine::Object*>, got);
  VELMORA_BIND(std::vector<engine::Object*>, show);
  VELMORA_BIND(std::vector<engine::Label*>, txtShowcurDay);
  VELMORA_BIND(std::vector<engine::Label*>, txtGotDay);
  VELMORA_BIND(std::vector<engine::Label*>, txtShowDay);
  VELMORA_BIND(std::vector<engine::Label*>, txtGot);
  VELMORA_BIND(std::vector<engine::Image*>, imgBg);
};

class SignInView;

class SignInMediator : public ScreenMediator<SignInView> {
 public:
  static constexpr const char* NAME = "SignInMediator";
  static constexpr const char* kTag = "signin";
  static constexpr int days = 7;

  explicit SignInMediator(SignInView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;
  bool isInit() const { return _popup.isInit(); }

  void OnClick();
  void OnClickAds();
  void ADSCallback(bool show);
  void OnClose();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  SignInComponent& c();
  void Init();

  idle::PopupState _popup;
  idle::VideoButton _video;
};

class SignInView : public ScreenView<SignInComponent> {
 public:
  SignInView() : ScreenView({"ui_signinview", 100, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
