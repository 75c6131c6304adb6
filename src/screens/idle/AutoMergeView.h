#pragma once
// The auto-merge popup: starts a timed auto-merge run of the board. The first run is free and lasts
// 2 minutes; every later one costs a rewarded video or 20 diamonds and lasts 10 minutes. The popup
// closes as soon as a run starts.
#include "engine/anim/Animator.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class ui_autoMergeViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "ui_autoMergeViewComponent"; }
  VELMORA_BINDABLE(ui_autoMergeViewComponent)
  VELMORA_BIND(engine::Button*, btn_close_But);
  VELMORA_BIND(engine::Label*, txt_title_Tex);
  VELMORA_BIND(engine::Button*, btn_diamond_But);
  VELMORA_BIND(engine::Label*, txt_content_dia_Tex);
  VELMORA_BIND(engine::Button*, btn_ads_But);
  VELMORA_BIND(engine::Button*, btn_ads_free);
  VELMORA_BIND(engine::Label*, txt_content_ad_Tex);
  VELMORA_BIND(engine::Label*, txt_content_ad2_Tex);
  VELMORA_BIND(engine::Label*, txt_content_Tex);
  VELMORA_BIND(engine::Label*, txt_content_ad_free);
  VELMORA_BIND(engine::Label*, txtIntroduce);
  VELMORA_BIND(engine::Animator*, anim_AdbtnAnim);
};

class AutoMergeView;

class AutoMergeViewMediator : public ScreenMediator<AutoMergeView> {
 public:
  static constexpr const char* NAME = "AutoMergeViewMediator";
  static constexpr const char* kTag = "mergeauto";
  static constexpr float _diamondCost = 20;

  explicit AutoMergeViewMediator(AutoMergeView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool isInit() const { return _popup.isInit(); }

  void ClickFree();
  void ClickAds();
  void ClickDimaond();
  void ClickClose();
  // The video's answer.
  void AdCallback(bool isReward);

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  ui_autoMergeViewComponent& c();
  void Open();
  void InitBtn(bool first);
  void RefreshAdState();

  idle::PopupState _popup;
  idle::VideoButton _video;
};

class AutoMergeView : public ScreenView<ui_autoMergeViewComponent> {
 public:
  AutoMergeView()
      : ScreenView({"UI/AutoMergeView/ui_autoMergeview", 100, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
