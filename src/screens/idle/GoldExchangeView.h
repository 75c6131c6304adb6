#pragma once
// The gold exchange: opened by the gold-exchange gate when a gold purchase falls short, it sells
// shares of one hour of the board's base earnings (no buffs, no speed-up): a quarter hour for a
// rewarded video, a quarter, half or whole hour for 20, 36 or 64 diamonds. It stays open after each
// purchase; each pays from the earnings at that moment. With nothing earning, the diamond tiers
// refuse rather than take diamonds for no gold.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class GoldExchangeViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "GoldExchangeViewComponent"; }
  VELMORA_BINDABLE(GoldExchangeViewComponent)
  VELMORA_BIND(engine::Button*, close);
  VELMORA_BIND(engine::Label*, txt_earing_1);
  VELMORA_BIND(engine::Label*, txt_earing_2);
  VELMORA_BIND(engine::Label*, txt_earing_3);
  VELMORA_BIND(engine::Label*, txt_earing_4);
  VELMORA_BIND(engine::Label*, txt_cost1);
  VELMORA_BIND(engine::Label*, txt_cost2);
  VELMORA_BIND(engine::Label*, txt_cost3);
  VELMORA_BIND(engine::Label*, txt_cost4);
  VELMORA_BIND(engine::Label*, txtAdsAni);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txt_detail1);
  VELMORA_BIND(engine::Label*, txt_detail2);
  VELMORA_BIND(engine::Label*, txt_detail3);
  VELMORA_BIND(engine::Label*, txt_detail4);
  VELMORA_BIND(engine::Button*, btn_buy1);
  VELMORA_BIND(engine::Button*, btn_buy2);
  VELMORA_BIND(engine::Button*, btn_buy3);
  VELMORA_BIND(engine::Button*, btn_buy4);
  VELMORA_BIND(engine::Label*, txtIntroduce);
  VELMORA_BIND(engine::Animator*, anim_AdbtnAnim);
};

class GoldExchangeView;

class GoldExchangeViewMediator : public ScreenMediator<GoldExchangeView> {
 public:
  static constexpr const char* NAME = "GoldExchangeViewMediator";
  static constexpr const char* kTag = "goldexchange";
  // Diamond price and hours of earnings by tier; the first tier is the video's.
  static constexpr std::array<int, 4> costArr{0, 20, 36, 64};
  static constexpr std::array<double, 4> eraingArr{0.25, 0.25, 0.5, 1.0};

  explicit GoldExchangeViewMediator(GoldExchangeView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool isInit() const { return _isInit; }
  // The board's base earnings over one hour, now.
  static double GetOneHourGold();

  void OnClickAds();
  // Tier i + 1 for i = 1, 2, 3.
  void OnClickBuyDiamond(int i);
  void OnCloseBtnClick();
  // The video's answer.
  void AdCallback(bool isReward);

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  GoldExchangeViewComponent& c();
  void Open();
  void Refresh();
  void RefreshAdState();
  // Pays `multiple` quarter hours of the earnings now.
  void BuySucCallBack(int multiple);

  bool _isInit = false;
  idle::VideoButton _video;
};

class GoldExchangeView : public ScreenView<GoldExchangeViewComponent> {
 public:
  GoldExchangeView() : ScreenView({"ui_goldexchange", 110, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
