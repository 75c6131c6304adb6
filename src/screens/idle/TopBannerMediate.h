#pragma once
// Least interface of the top banner that the currency command reads, until the screen lands: the
// mediator registered under "TopBannerMediate" and, on its view, where the flying gold and diamond
// icons land.
#include "engine/mvc/Mediator.h"
#include "engine/scene/Transform.h"

class TopBannerView {
 public:
  engine::Transform* tranGold = nullptr;
  engine::Transform* tranDiamond = nullptr;
};

class TopBannerMediate : public engine::mvc::ViewMediator<TopBannerView> {
 public:
  static constexpr const char* NAME = "TopBannerMediate";
  explicit TopBannerMediate(TopBannerView* view) : ViewMediator(NAME, view) {}
};
