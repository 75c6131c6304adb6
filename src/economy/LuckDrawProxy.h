#pragma once
#include "engine/mvc/Proxy.h"

// The luck wheel's prizes, draw and refill clock. (Seam: the timer command starts its clock; the
// wheel arrives with the feature.)
class LuckDrawProxy : public engine::mvc::Proxy {
 public:
  LuckDrawProxy() : Proxy("LuckDrawProxy") {}
  void TimerPlay() {}
};
