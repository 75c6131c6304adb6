#pragma once
#include "engine/mvc/Proxy.h"

// The gold level's free-entry clock. (Seam: the timer command and the battle start its clock; the
// clock arrives with the feature.)
class GoldLevelProxy : public engine::mvc::Proxy {
 public:
  GoldLevelProxy() : Proxy("GoldLevelProxy") {}
  void ResetTimer() {}
  void TimerPlay() {}
};
