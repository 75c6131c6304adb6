/*
 * Tells the component registry which battle dialog types object templates may name. All seven
 * share one property handler, since none of them takes properties of its own.
 */
#include "screens/battle/BattleDialogTypes.h"

#include "core/widgets/ButtonWarp.h"
#include "core/widgets/CountDownComponent.h"
#include "core/widgets/CustomEventHandler.h"
#include "core/widgets/SliderButton.h"
#include "engine/anim/Animator.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/Label.h"
#include "screens/battle/BattleReadyView.h"
#include "screens/battle/ContinueView.h"
#include "screens/battle/MapRewardView.h"
#include "screens/battle/PauseView.h"
#include "screens/battle/VenomTryOutView.h"
#include "screens/battle/VirusMapView.h"

void RegisterBattleDialogTypes() {
  auto& reg = engine::res::ComponentRegistry::Instance();
  // The empty list passed to CheckKeys allows no key. A type that gains a property needs its own
  // handler in place of this one.
  auto none = [](engine::Component&, const nlohmann::json& j) { engine::props::CheckKeys(j, {}); };
  // The string is the name a template uses for the type, so renaming it here means changing the
  // templates that use it too.
  reg.Register<BattleReadyComponent>("BattleReadyComponent").Props(none);
  reg.Register<ContinueViewComponent>("ContinueViewComponent").Props(none);
  reg.Register<PauseViewComponent>("PauseViewComponent").Props(none);
  reg.Register<TryOutViewComponent>("TryOutViewComponent").Props(none);
  reg.Register<VirusMapViewComponent>("VirusMapViewComponent").Props(none);
  reg.Register<VirusMapItem>("VirusMapItem").Props(none);
  reg.Register<MapRewardViewComponent>("MapRewardViewComponent").Props(none);
}
