#pragma once
// Earning buffs. (Seam: the battle stops and the board restarts the buff timer; the planes read the
// total multiplier of their earning, 1 while no buff exists; buffs arrive with the feature.)
#include "core/Singleton.h"

class EarningBuffManager : public Singleton<EarningBuffManager> {
 public:
  void CancelTimer() {}
  void RestartTimer() {}
  double GetBuff() const { return 1.0; }

 private:
  friend Singleton<EarningBuffManager>;
  EarningBuffManager() = default;
};
