#pragma once
// The top banner over the main screen: the gold balance, the gold earned per second and the
// diamond balance, and the way to the video diamond packs. Opened at start-up with
// "TOP_BANNER_VIEW_INIT"; hidden during battles.
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "screens/idle/IdleScreen.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class TopBannerViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "TopBannerViewComponent"; }
  VELMORA_BINDABLE(TopBannerViewComponent)
  VELMORA_BIND(engine::Label*, txtGold);
  VELMORA_BIND(engine::Label*, txtSecoundGold);
  VELMORA_BIND(engine::Label*, txtDiamond);
  VELMORA_BIND(engine::Button*, btnAddGold);
  VELMORA_BIND(engine::Button*, btnAddDiamond);
  VELMORA_BIND(engine::Object*, tranGold);     // where flying gold lands
  VELMORA_BIND(engine::Object*, tranDiamond);  // where flying diamonds land
};

class TopBannerMediate;

class TopBannerView : public ScreenView<TopBannerViewComponent> {
 public:
  TopBannerView() : ScreenView({"ui_topbannerview", 50, false, screen::DepthMove::None}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
