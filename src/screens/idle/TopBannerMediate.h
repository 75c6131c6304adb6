#pragma once
// The top banner's mediator: shows the balances on the currency command's answers and passes each
// gold change on to the buy buttons ("MAIN_SET_BUY_PLANE_STATUS", "SHOP_VIEW_BUY_PLANE_STATUS",
// "WEAPON_VIEW_REFRESH"); a diamond change to the weapon screen. The gold label pulses once per
// change unless a pulse is still playing. While registered, its gold and diamond counters are where
// flying icons land (registered with FloatItemMgr).
#include <utility>

#include "engine/tween/Tween.h"
#include "screens/idle/TopBannerView.h"

class TopBannerMediate : public ScreenMediator<TopBannerView> {
 public:
  static constexpr const char* NAME = "TopBannerMediate";
  static constexpr int videoDiamondArr[2] = {16, 24};

  explicit TopBannerMediate(TopBannerView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;
  void OnRemove() override;

  // The diamond reward of a watched video (nothing calls it yet): 16 to 23 diamonds flown in.
  void AdCallback(bool isReward);

  // Gold per second as the banner shows it: the board's earning, the speed-up and the buffs.
  static double SecondGold();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  void SetGold();
  void SetSecondGold();
  void SetDiamond();

  bool _isOpenSetting = false;
  std::pair<engine::Object*, engine::Object*> _landing{};  // the gold and diamond counters it registered
  engine::Tween _tween;
};
