#pragma once
// The supply crate popup: a crate the board dropped offers four plane gift boxes for a rewarded
// video or 20 diamonds (or for nothing while the free flag is set). It grants nothing itself: it
// answers the crate through the crate's callback, true to open it, false to throw it away, and
// forgets the callback when the crate tells it is gone. The buttons wait 0.1 s after each opening.
#include <functional>

#include "core/widgets/ButtonWarp.h"
#include "engine/anim/Animator.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class SupplyCrateViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SupplyCrateViewComponent"; }
  VELMORA_BINDABLE(SupplyCrateViewComponent)
  VELMORA_BIND(engine::Button*, btnClose);
  VELMORA_BIND(engine::Button*, btnAds);
  VELMORA_BIND(ButtonWarp*, btnDiamond);
  VELMORA_BIND(engine::Object*, dgBox);
  VELMORA_BIND(engine::Label*, txtAds);
  VELMORA_BIND(engine::Label*, txtAdsAni);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtDetial);
  VELMORA_BIND(engine::Image*, AdIcon);
  VELMORA_BIND(engine::Label*, txtIntroduce);
  VELMORA_BIND(engine::Animator*, anim_AdbtnAnim);
};

class SupplyCrateView;

class SupplyCrateViewMediator : public ScreenMediator<SupplyCrateView> {
 public:
  static constexpr const char* NAME = "SupplyCrateViewMediator";
  static constexpr const char* kTag = "suppleGift";
  static constexpr float _cost = 20;
  static constexpr float kUnlockDelay = 0.1f;

  explicit SupplyCrateViewMediator(SupplyCrateView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool isInit() const { return _isInit; }
  bool hasCrate() const { return static_cast<bool>(_clickAction); }

  void ClickAds();
  void ClickDiamond();
  void ClickClose();
  // The video's answer (also the free road's and the diamonds', with true).
  void AdsCallback(bool isReward);

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  SupplyCrateViewComponent& c();
  void Attach(const std::function<void(bool)>* crate);
  void Lock();
  void Unlock();
  void RefreshAdState();
  void Grant(bool videoShown);

  std::function<void(bool)> _clickAction;
  bool _isInit = false;
  idle::VideoButton _video;
};

class SupplyCrateView : public ScreenView<SupplyCrateViewComponent> {
 public:
  SupplyCrateView() : ScreenView({"UI/ui_supplycrateview", 100, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
