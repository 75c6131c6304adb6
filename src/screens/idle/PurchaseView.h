/*
 * Declares the shop's three parts: a component that holds the bound widgets, a view that creates
 * the mediator, and the mediator that handles notifications and clicks. The mediator reaches the
 * widgets through its view, and its PopupState tells whether the labels should follow balance
 * changes.
 */
#pragma once
// The diamond shop: the balances and three video packs. Every rewarded video watched here counts for
// all three packs (VideoPackCounter pays a full one); the popup stays open after a reward.
#include <string>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class PurchaseComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "PurchaseComponent"; }
  VELMORA_BINDABLE(PurchaseComponent)
  VELMORA_BIND(engine::Button*, btnClose);
  VELMORA_BIND(engine::Button*, btnDiamond4Pay);
  VELMORA_BIND(engine::Button*, btnDiamond5Pay);
  VELMORA_BIND(engine::Button*, btnDiamond6Pay);
  VELMORA_BIND(engine::Label*, txtTitleShop);
  VELMORA_BIND(engine::Label*, txtTitleDiamond);
  VELMORA_BIND(engine::Label*, txtGold);
  VELMORA_BIND(engine::Label*, txtDiamond);
  VELMORA_BIND(engine::Label*, txtAdsTimes1);
  VELMORA_BIND(engine::Label*, txtAdsTimes2);
  VELMORA_BIND(engine::Label*, txtAdsTimes3);
};

class PurchaseView;

class PurchaseViewMediator : public ScreenMediator<PurchaseView> {
 public:
  static constexpr const char* NAME = "PurchaseViewMediator";
  // Shared by the readiness check, the showing of the video and its report, so all three refer to
  // the same tag.
  static constexpr const char* kTag = "VEDIO_TYPE_PURCHASE";

  explicit PurchaseViewMediator(PurchaseView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;
  bool isInit() const { return _popup.isInit(); }

  // Pack k's button (1..3).
  void ClickPack(int k);
  // Continues what ClickPack began; without a reward it changes nothing.
  void AdCallback(bool isReward);
  void ClickClose();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  PurchaseComponent& c();
  void ShowBalances();
  void InitVideoTimes();

  idle::PopupState _popup;
  // The pack whose video was last asked for, 1 to 3, or 0 when none is pending. It is set before
  // the video and read in AdCallback.
  int clickAdsItem = 0;
};

class PurchaseView : public ScreenView<PurchaseComponent> {
 public:
  PurchaseView() : ScreenView({"UI/PurchaseView/ui_purchaseview", 100, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
