#pragma once
// Least interface of the earning buffs that the merge board reads, until they land: the total
// multiplier of a plane's earning, 1 while no buff is active.
#include "core/Singleton.h"

class EarningBuffManager : public Singleton<EarningBuffManager> {
  friend Singleton<EarningBuffManager>;

 public:
  double GetBuff() const { return 1.0; }

 private:
  EarningBuffManager() = default;
};
