#pragma once
// The VIP popup: the current level's bonuses, the next level's, the videos towards it with a bar and
// the diamonds it pays; at the top level a view of its own. It only shows; closing is its one action.
#include <string>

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

class VipComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "VipComponent"; }
  VELMORA_BINDABLE(VipComponent)
  VELMORA_BIND(engine::Button*, close);
  VELMORA_BIND(engine::Object*, rootMax);
  VELMORA_BIND(engine::Object*, root1);
  VELMORA_BIND(engine::Label*, txtVip1);
  VELMORA_BIND(engine::Label*, txtVip2);
  VELMORA_BIND(engine::Label*, txtProgress);
  VELMORA_BIND(engine::Label*, txtDiamond);
  VELMORA_BIND(engine::Label*, txtVedioDetail);
  VELMORA_BIND(engine::Label*, txtVipEarning);
  VELMORA_BIND(engine::Label*, txtEarningGold);
  VELMORA_BIND(engine::Label*, txtEarningGoldNext);
  VELMORA_BIND(engine::Label*, txtEarningOffline);
  VELMORA_BIND(engine::Label*, txtEarningOfflineNext);
  VELMORA_BIND(engine::Label*, txtBottom);
  VELMORA_BIND(engine::Label*, txtTitleTips);
  VELMORA_BIND(engine::Image*, imgProgress);
  VELMORA_BIND(engine::Image*, imgNext1);
  VELMORA_BIND(engine::Image*, imgNext2);
};

class VipView;

class VipViewMediator : public ScreenMediator<VipView> {
 public:
  static constexpr const char* NAME = "VipViewMediator";

  explicit VipViewMediator(VipView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;
  bool isInit() const { return _popup.isInit(); }
  void OnClose();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  VipComponent& c();
  void Init();

  idle::PopupState _popup;
};

class VipView : public ScreenView<VipComponent> {
 public:
  VipView() : ScreenView({"ui_vipview", 100, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
