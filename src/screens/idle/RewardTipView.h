#pragma once
// The reward tip: a small popup about a reward granted outside any screen (the diamonds of a VIP
// level-up). Opened with "REWARD_TIP_VIEW_INIT" and the body {kind, amount, title} as texts; one
// button closes it and sends "REWARD_TIP_VIEW_CLOSE". While a tip is open a second one is dropped.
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
}  // namespace engine

class RewardTipComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "RewardTipComponent"; }
  VELMORA_BINDABLE(RewardTipComponent)
  VELMORA_BIND(engine::Button*, btnClose);
  VELMORA_BIND(engine::Label*, txtBtnClose);
  VELMORA_BIND(engine::Label*, txtReward);
  VELMORA_BIND(engine::Image*, imgReward);
  VELMORA_BIND(engine::Label*, txtTitle);
};

class RewardTipView;

class RewardTipMediator : public ScreenMediator<RewardTipView> {
 public:
  static constexpr const char* NAME = "RewardTipMediator";
  static constexpr const char* kAtlas = "Sprite/sprite_luckdraw";

  explicit RewardTipMediator(RewardTipView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool isInit() const { return _popup.isInit(); }
  // The icon of a reward kind.
  static const char* IconOf(int kind);

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  void Open(const std::vector<std::string>& body);
  void Close();

  idle::PopupState _popup;
};

class RewardTipView : public ScreenView<RewardTipComponent> {
 public:
  RewardTipView() : ScreenView({"ui_rewardtipview", 130, true, screen::DepthMove::Local1500}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
