#pragma once
#include "engine/mvc/Proxy.h"

// Placeholder: the luck wheel's prizes, draw and refill clock replace this.
class LuckDrawProxy : public engine::mvc::Proxy {
 public:
  LuckDrawProxy() : Proxy("LuckDrawProxy") {}
};
