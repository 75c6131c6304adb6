#include "screens/battle/BattleScreenTypes.h"

#include <nlohmann/json.hpp>

#include "core/widgets/UIItemIcon.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/battle/VenomBattleView.h"

void RegisterVenomBattleScreenTypes() {
  engine::res::ComponentRegistry::Instance()
      .Register<VenomBattleViewComponent>("VenomBattleViewComponent")
      .Props([](engine::Component&, const nlohmann::json& j) { engine::props::CheckKeys(j, {}); });
}
