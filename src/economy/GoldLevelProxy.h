#pragma once
#include <functional>

#include "engine/mvc/Proxy.h"

// The gold level's free-entry clock. (Seam: the timer command and the battle start its clock; the
// clock arrives with the feature. The main screen sets onUpdate, its per-second display of the
// time to the next free entry.)
class GoldLevelProxy : public engine::mvc::Proxy {
 public:
  GoldLevelProxy() : Proxy("GoldLevelProxy") {}
  void ResetTimer() {}
  void TimerPlay() {}
  std::function<void(double)> onUpdate;
};
