#pragma once
// The top banner's mediator, as far as the currency command reads it. (Seam: registered under
// "TopBannerMediate"; its view's widget holder has the counters where the flying gold and diamond
// icons land. The banner's layout and its answers arrive with the screen.)
#include "engine/mvc/Mediator.h"
#include "engine/scene/Transform.h"

class TopBannerViewComponent {
 public:
  engine::Transform* tranGold = nullptr;
  engine::Transform* tranDiamond = nullptr;
};

class TopBannerMediate : public engine::mvc::ViewMediator<TopBannerViewComponent> {
 public:
  static constexpr const char* NAME = "TopBannerMediate";
  explicit TopBannerMediate(TopBannerViewComponent* view) : ViewMediator(NAME, view) {}
};
