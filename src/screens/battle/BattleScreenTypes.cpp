/*
 * Makes the battle screens' components known to the component registry, so that object templates
 * can create them by name. Each type is paired with a function that reads its settings from JSON;
 * all but the scrolling background use the one that takes none. The registered string is what
 * templates refer to, so renaming one means changing the templates that use it.
 */
#include "screens/battle/BattleScreenTypes.h"

#include "core/widgets/ButtonWarp.h"
#include "core/widgets/CountDownComponent.h"
#include "core/widgets/RawImageWidget.h"
#include "core/widgets/UIImageWithText.h"
#include "core/widgets/UIItemIcon.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/battle/BackgroundView.h"
#include "screens/battle/BattleEndlessView.h"
#include "screens/battle/BattleGoldView.h"
#include "screens/battle/BattleView.h"
#include "screens/battle/GetWeaponView.h"
#include "screens/battle/ResultView.h"
#include "screens/battle/VenomBattleView.h"
#include "screens/battle/VenomWeaponView.h"

namespace {

// Checks the keys against an empty list: these types have no settings of their own to read here.
void NoProps(engine::Component&, const nlohmann::json& j) {
  engine::props::CheckKeys(j, {});
}

// The only key is "speeds", which replaces the whole list; a value that is not an array of numbers
// makes the conversion throw.
void BackgroundItemProps(UIBackgroundItem& item, const nlohmann::json& j) {
  engine::props::CheckKeys(j, {"speeds"});
  engine::props::If(j, "speeds", [&](const nlohmann::json& v) { item.speeds = v.get<std::vector<float>>(); });
}

}  // namespace

void RegisterBattleScreenTypes() {
  auto& reg = engine::res::ComponentRegistry::Instance();
  reg.Register<BattleViewItem>("BattleViewItem").Props(NoProps);
  reg.Register<BattleViewComponent>("BattleViewComponent").Props(NoProps);
  reg.Register<ResultViewComponent>("ResultViewComponent").Props(NoProps);
  reg.Register<UIBackgroundItem>("UIBackgroundItem").Props(BackgroundItemProps);
  reg.Register<VenomBattleViewComponent>("VenomBattleViewComponent").Props(NoProps);
  reg.Register<BattleGoldViewComponent>("BattleGoldViewComponent").Props(NoProps);
  reg.Register<BattleEndlessViewComponent>("BattleEndlessViewComponent").Props(NoProps);
  reg.Register<WeaponViewComponent>("WeaponViewComponent").Props(NoProps);
  reg.Register<UIWeaponItem>("UIWeaponItem").Props(NoProps);
  reg.Register<GetWeaponViewComponent>("GetWeaponViewComponent").Props(NoProps);
}
