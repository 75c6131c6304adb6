#pragma once
#include "engine/mvc/Proxy.h"

// Placeholder: the purchasable backdrop scenes replace this.
class SceneProxy : public engine::mvc::Proxy {
 public:
  SceneProxy() : Proxy("SceneProxy") {}
};
