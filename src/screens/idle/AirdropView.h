#pragma once
// The airdrop: a crate flies back and forth across the top of the idle screen (six crossings of
// 6 s); tapping it opens the popup, which draws one reward (an earning boost, four plane gift boxes
// or 16 to 23 diamonds) and grants it for a rewarded video, or for nothing the very first time. A
// flight that ends early leaves none of its timed steps behind. The next airdrop is scheduled 60 s
// after the 30 s mark of an untouched flight or after the popup closes.
#include <array>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tween.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class AirdropObjComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "AirdropObjComponent"; }
  VELMORA_BINDABLE(AirdropObjComponent)
  VELMORA_BIND(engine::Button*, btnOpen);
  VELMORA_BIND(engine::Object*, airdrop);
};

class AirdropObj;

class AirdropObjMediator : public ScreenMediator<AirdropObj> {
 public:
  static constexpr const char* NAME = "AirdropObjMediator";
  static constexpr float kShowTime = 6;
  static constexpr int kLegs = 6;

  explicit AirdropObjMediator(AirdropObj* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool isInit() const { return _isInit; }
  float turn() const { return w; }
  glm::vec2 start() const { return {wInit, y}; }

  void OnClickOpen();
  void OnCloseBtnClick();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  AirdropObjComponent& c();
  void Init();
  void At(float seconds, std::function<void()> step);
  void Leg(int index);
  void Finish();

  bool _isInit = false;
  float showTime = kShowTime;
  float wInit = 0, w = 0, allW = 0, y = 0;
  std::array<engine::TimerHandle, kLegs + 2> _steps{};
  std::size_t _stepCount = 0;
  engine::Tween _move;
};

class AirdropObj : public ScreenView<AirdropObjComponent> {
 public:
  AirdropObj() : ScreenView({"ui_airdrop", 60, false, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};

class AirdropViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "AirdropViewComponent"; }
  VELMORA_BINDABLE(AirdropViewComponent)
  VELMORA_BIND(engine::Button*, close);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtDetail);
  VELMORA_BIND(engine::Label*, txtReward);
  VELMORA_BIND(engine::Image*, imgReward1);
  VELMORA_BIND(engine::Image*, imgReward2);
  VELMORA_BIND(engine::Image*, imgReward3);
  VELMORA_BIND(engine::Image*, imgReward4);
  VELMORA_BIND(engine::Button*, btnGetRewardADS);
  VELMORA_BIND(engine::Object*, dgBox);
  VELMORA_BIND(engine::Label*, txtADReward);
  VELMORA_BIND(engine::Label*, txtADRewardAnim);
  VELMORA_BIND(engine::Image*, adsIcon);
  VELMORA_BIND(engine::Button*, btn_getRewardFree);
  VELMORA_BIND(engine::Label*, txt_getRewardFree);
  VELMORA_BIND(engine::Label*, txt_titleTips);
};

class AirdropView;

class AirdropViewMediator : public ScreenMediator<AirdropView> {
 public:
  static constexpr const char* NAME = "AirdropViewMediator";
  static constexpr const char* kTag = "dirdrop";

  explicit AirdropViewMediator(AirdropView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool isInit() const { return _popup.isInit(); }

  void ClickGetRewardADS();
  void ClickFreeBtn();
  void OnCloseBtnClick();
  // The video's answer.
  void ADSCallback(bool isReward);

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  AirdropViewComponent& c();
  void Open();
  void Init();
  void RefreshAdState();
  void SetImgActive(int kind);
  void Grant(bool videoShown);

  idle::PopupState _popup;
  idle::VideoButton _video;
};

class AirdropView : public ScreenView<AirdropViewComponent> {
 public:
  AirdropView() : ScreenView({"ui_airdropview", 100, false, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
