#pragma once
// The speed-up popup: sells 150 s of double earning speed at a time, for one rewarded video or for
// 10 diamonds, and refuses from 1,440 s stored on. Opened with "SPEEDUP_VIEW_INIT" (the main
// screen's speed-up control); it shows the time left as a bar (full at 1,440 s) and as "mm:ss",
// counted down by its own count-down once a second while open. Purchases leave it open; closing it
// after one plays the speed-up overlay once.
#include <array>

#include "core/widgets/ButtonWarp.h"
#include "core/widgets/CountDownComponent.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

class SpeedUpViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SpeedUpViewComponent"; }
  VELMORA_BINDABLE(SpeedUpViewComponent)
  VELMORA_BIND(engine::RectTransform*, rectTranProgress);
  VELMORA_BIND(engine::Label*, txtTime);
  VELMORA_BIND(engine::Button*, btnAds);
  VELMORA_BIND(ButtonWarp*, btnDiamond);
  VELMORA_BIND(engine::Button*, btnClose);
  VELMORA_BIND(CountDownComponent*, cdProgress);
  VELMORA_BIND(engine::Label*, txtAds);
  VELMORA_BIND(engine::Label*, txtAdsAnim);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtContent1);
  VELMORA_BIND(engine::Label*, txtContent2);
};

class SpeedUpView;

class SpeedUpViewMediator : public ScreenMediator<SpeedUpView> {
 public:
  static constexpr const char* NAME = "SpeedUpViewMediator";
  static constexpr const char* kTag = "speedup";
  static constexpr float _diamondCost = 10;
  static constexpr float _progressWide = 730;
  static constexpr float _maxSpeedUpTime = 1440;
  static constexpr float kProgressHeight = 48;
  // Every purchase: seconds of speed-up, earning rate.
  static constexpr std::array<int, 2> add{150, 2};

  explicit SpeedUpViewMediator(SpeedUpView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool isInit() const { return _popup.isInit(); }
  bool isSpeedUp() const { return _isSpeedUp; }

  // The bar's width for `t` seconds left.
  static float ProgressWidth(double t);

  void ClickAds();
  void ClickDimaond();
  void ClickClose();
  // The video's answer.
  void AdCallback(bool isReward);

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  SpeedUpViewComponent& c();
  void Open();
  // Bar, time label and count-down from the stored speed-up time.
  void ShowStored();
  void CountDownProgress(double t);
  void AddSpeedUp();

  idle::PopupState _popup;
  idle::VideoButton _video;
  bool _isSpeedUp = false;
};

class SpeedUpView : public ScreenView<SpeedUpViewComponent> {
 public:
  SpeedUpView() : ScreenView({"ui_speedupview", 100, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
