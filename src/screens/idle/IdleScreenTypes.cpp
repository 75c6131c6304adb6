#include "screens/idle/IdleScreenTypes.h"

#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/RewardTipView.h"
#include "screens/idle/TipView.h"

namespace {

void NoProps(engine::Component&, const nlohmann::json& j) { engine::props::CheckKeys(j, {}); }

}  // namespace

void RegisterIdleScreenTypes() {
  auto& reg = engine::res::ComponentRegistry::Instance();

  reg.Register<TipViewComponent>("TipViewComponent")
      .Props(NoProps)
      .Bind("rectTranTip", &TipViewComponent::rectTranTip)
      .Bind("canvasGroupTip", &TipViewComponent::canvasGroupTip)
      .Bind("txtTip", &TipViewComponent::txtTip);

  reg.Register<RewardTipComponent>("RewardTipComponent")
      .Props(NoProps)
      .Bind("btnClose", &RewardTipComponent::btnClose)
      .Bind("txtBtnClose", &RewardTipComponent::txtBtnClose)
      .Bind("txtReward", &RewardTipComponent::txtReward)
      .Bind("imgReward", &RewardTipComponent::imgReward)
      .Bind("txtTitle", &RewardTipComponent::txtTitle);
}
