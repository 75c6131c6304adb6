#pragma once
#include "engine/mvc/Proxy.h"

// Placeholder: the gold level's free-entry clock replaces this.
class GoldLevelProxy : public engine::mvc::Proxy {
 public:
  GoldLevelProxy() : Proxy("GoldLevelProxy") {}
};
