#pragma once
// Airdrops: from plane level 6 a flyer crosses the main screen, 15 s after a set-up and then 60 s
// after each one; tapping it opens a popup with one reward: a 150 s earning boost of +500 % (kind 1),
// gold of 60 to 79 minutes of offline earning (kind 2, never drawn), four plane boxes (kind 3) or 16
// to 23 diamonds (kind 4). The kind never repeats the previous one, which is saved. The flyer and the
// popup are screens; they call SetIsShow, randomIndex, GetRewardCount, GetReward and
// RegisterAirdrop(true).
#include <array>

#include "core/base/Singleton.h"
#include "engine/time/TimerService.h"

namespace Tindrel {

class AirdropManager : public Singleton<AirdropManager> {
 public:
  static constexpr const char* kLastKey = "lastAirDrop";
  static constexpr int kBuff = 1, kGold = 2, kGifts = 3, kDiamonds = 4;
  static constexpr int kGiftCount = 4;
  int openLv = 6;
  std::array<int, 2> timeInterval{15, 60};
  std::array<int, 2> rewardGold{60, 80};
  std::array<int, 2> rewardDiamond{16, 24};
  std::array<int, 2> rewardBuff{5, 150};

  void Init();
  void InitAirdrop();
  void RegisterAirdrop(bool addTimes);
  void SetIsShow(bool shown);
  int randomIndex();
  double GetRewardCount();
  int GetAirDropIndex() const { return _tempAirDrop; }
  void GetReward();
  void AddTimes() { ++times; }

  int lastAirDrop = 0;
  int times = 0;
  bool isShow = false;
  // A timer is armed; the flyer is on screen (from its call until the popup opens or it is re-armed).
  bool armed() const { return static_cast<bool>(_timer); }
  bool flying() const { return _flying; }
  double goldReward() const { return _tempGoldReward; }
  float diamondReward() const { return _tempDiamondReward; }
  // The current kind, as a popup restored by a test sets it.
  void SetAirDropIndex(int kind) { _tempAirDrop = kind; }

 private:
  friend Singleton<AirdropManager>;
  AirdropManager() = default;
  void OnTimer();

  int _tempAirDrop = 0;
  double _tempGoldReward = 0;
  float _tempDiamondReward = 0;
  bool _flying = false;
  engine::TimerHandle _timer;
};

}  // namespace Tindrel
