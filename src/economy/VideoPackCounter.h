#pragma once
// The diamond shop's three video packs: every rewarded video watched in the shop counts one view
// for each pack; a pack that reaches its views pays its diamonds and starts again from 0. The
// counters are saved on every change as "adsVideoTimes1" to "adsVideoTimes3".
#include <array>

#include "core/base/Singleton.h"

class VideoPackCounter : public Singleton<VideoPackCounter> {
 public:
  static constexpr int AdsVideoTimes1Max = 5, AdsVideoTimes2Max = 10, AdsVideoTimes3Max = 20;
  static constexpr std::array<int, 3> kMax{AdsVideoTimes1Max, AdsVideoTimes2Max, AdsVideoTimes3Max};
  static constexpr std::array<int, 3> kDiamonds{80, 200, 400};
  int AdsVideoTimes1 = 0, AdsVideoTimes2 = 0, AdsVideoTimes3 = 0;

  void LoadVideoTimes();
  static void SaveVideoTimes(int index, int times);
  void SetVideoTimes(int index, int value);
  // One view for pack index (1..3); a full pack pays and goes back to 0. Others do nothing.
  void AddVideoTimes(int index);
  // A rewarded video of the shop: one view for every pack, in pack order.
  void CountVideo();
  int Times(int index) const;

 private:
  friend Singleton<VideoPackCounter>;
  VideoPackCounter() = default;
  int* Counter(int index);
};
