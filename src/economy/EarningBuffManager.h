#pragma once
// Earning buffs. (Seam: the battle stops and the board restarts the buff timer; buffs arrive with
// the feature.)
#include "core/Singleton.h"

class EarningBuffManager : public Singleton<EarningBuffManager> {
 public:
  void CancelTimer() {}
  void RestartTimer() {}

 private:
  friend Singleton<EarningBuffManager>;
  EarningBuffManager() = default;
};
