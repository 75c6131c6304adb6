#pragma once
// Earning buffs. (Seam: the battle stops and the board restarts the buff timer; the planes read the
// total multiplier of their earning, 1 while no buff exists; buffs arrive with the feature.)
#include "core/base/Singleton.h"

class EarningBuffManager : public Singleton<EarningBuffManager> {
 public:
  void CancelTimer() {}
  // 1 plus the active buffs: 1 while there are none.
  double GetBuff() const { return 1.0; }
  // Seconds left of the normal buffs.
  double GetNormalBuffTime() const { return 0.0; }
  void RestartTimer() {}

 private:
  friend Singleton<EarningBuffManager>;
  EarningBuffManager() = default;
};
