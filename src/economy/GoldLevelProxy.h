#pragma once
#include <functional>

#include "engine/mvc/Proxy.h"

// Placeholder: the gold level's free-entry clock replaces this. The main screen sets the per-second
// display of the time to the next free entry.
class GoldLevelProxy : public engine::mvc::Proxy {
 public:
  GoldLevelProxy() : Proxy("GoldLevelProxy") {}
  std::function<void(double)> onUpdate;
};
