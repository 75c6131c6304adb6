/*
 * Tells the component registry how to make the idle screens' holders by name, and which JSON
 * properties each accepts. Nearly all of them go through NoProps, as their widgets come by binding
 * and not from properties; MainViewPlaneRotate alone has settings to read. RegisterIdleScreenTypes
 * is the single entry: after its own list it calls the registration of the daily and battle
 * holders, so one call covers them together.
 */
#include "screens/idle/IdleScreenTypes.h"

#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "screens/battle/BattleDialogTypes.h"
#include "screens/battle/BattleScreenTypes.h"
#include "screens/idle/AirdropView.h"
#include "screens/idle/AutoMergeView.h"
#include "screens/idle/GoldExchangeView.h"
#include "screens/idle/GuidelineView.h"
#include "screens/idle/LoadingUIView.h"
#include "screens/idle/MainViewComponent.h"
#include "screens/idle/MainViewPlaneRotate.h"
#include "screens/idle/NewPlaneView.h"
#include "screens/idle/NewPlayerGuideView.h"
#include "screens/idle/OfflineView.h"
#include "screens/idle/PlaneUpView.h"
#include "screens/idle/RewardTipView.h"
#include "screens/idle/SceneView.h"
#include "screens/idle/SelectView.h"
#include "screens/idle/SettingView.h"
#include "screens/idle/ShopView.h"
#include "screens/idle/SpeedUpAnimView.h"
#include "screens/idle/SpeedUpView.h"
#include "screens/idle/SupplyCrateView.h"
#include "screens/idle/TestView.h"
#include "screens/idle/TipView.h"
#include "screens/idle/TopBannerView.h"
#include "screens/idle/WaitGuideView.h"

namespace {

// Checks the JSON against an empty list of keys, so a holder registered with it has no property a
// template could set.
void NoProps(engine::Component&, const nlohmann::json& j) {
  engine::props::CheckKeys(j, {});
}

// Copies a plane's turning settings from the template, field by field. The key list and the four
// reads below belong together: a new setting needs its name in both, or it is either not accepted
// or not read.
void PlaneRotateProps(MainViewPlaneRotate& r, const nlohmann::json& j) {
  using engine::props::If;
  engine::props::CheckKeys(j, {"m_speed", "m_x", "m_y", "m_z"});
  // The conversion is the JSON library's: a whole number such as 2 is taken as 2.0, while text in
  // its place throws.
  If(j, "m_speed", [&](const nlohmann::json& v) { r.m_speed = v.get<float>(); });
  // The three axis switches must be true or false; a 0 or 1 throws, since the library does not
  // turn numbers into bool.
  If(j, "m_x", [&](const nlohmann::json& v) { r.m_x = v.get<bool>(); });
  If(j, "m_y", [&](const nlohmann::json& v) { r.m_y = v.get<bool>(); });
  If(j, "m_z", [&](const nlohmann::json& v) { r.m_z = v.get<bool>(); });
}

}  // namespace

// The text given to Register is the name templates use, so renaming a class here means renaming it
// in the templates too.
void RegisterIdleScreenTypes() {
  auto& reg = engine::res::ComponentRegistry::Instance();

  reg.Register<TipViewComponent>("TipViewComponent").Props(NoProps);

  reg.Register<RewardTipComponent>("RewardTipComponent").Props(NoProps);

  reg.Register<TopBannerViewComponent>("TopBannerViewComponent").Props(NoProps);

  reg.Register<MainViewPlaneRotate>("MainViewPlaneRotate").Props(PlaneRotateProps);

  reg.Register<MainViewComponent>("MainViewComponent").Props(NoProps);

  reg.Register<SpeedUpViewComponent>("SpeedUpViewComponent").Props(NoProps);
  reg.Register<SpeedUpAnimViewComponent>("SpeedUpAnimViewComponent").Props(NoProps);
  reg.Register<OfflineViewComponent>("OfflineViewComponent").Props(NoProps);
  reg.Register<GoldExchangeViewComponent>("GoldExchangeViewComponent").Props(NoProps);
  reg.Register<NewPlaneViewComponent>("NewPlaneViewComponent").Props(NoProps);
  reg.Register<NewPlayerGuideViewComponent>("NewPlayerGuideViewComponent").Props(NoProps);
  reg.Register<GuideMask>("GuideMask").Props(NoProps);
  reg.Register<GuideConfig>("GuideConfig").Props(NoProps);
  reg.Register<WaitGuideViewComponent>("WaitGuideViewComponent").Props(NoProps);
  // The spelling is that of the class itself and has to stay the same in the templates.
  reg.Register<SelectViewComonent>("SelectViewComonent").Props(NoProps);
  reg.Register<SelectItemComponent>("SelectItemComponent").Props(NoProps);
  reg.Register<SettingViewComponent>("SettingViewComponent").Props(NoProps);
  reg.Register<TestViewComponent>("TestViewComponent").Props(NoProps);
  reg.Register<LoadingUIView>("LoadingUIView").Props(NoProps);
  reg.Register<GuidelineViewComponent>("GuidelineViewComponent").Props(NoProps);
  reg.Register<ShopViewComponent>("ShopViewComponent").Props(NoProps);
  reg.Register<ShopPlaneItem>("ShopPlaneItem").Props(NoProps);
  reg.Register<ui_autoMergeViewComponent>("ui_autoMergeViewComponent").Props(NoProps);
  reg.Register<PlaneUpComponent>("PlaneUpComponent").Props(NoProps);
  reg.Register<SupplyCrateViewComponent>("SupplyCrateViewComponent").Props(NoProps);
  reg.Register<AirdropObjComponent>("AirdropObjComponent").Props(NoProps);
  reg.Register<AirdropViewComponent>("AirdropViewComponent").Props(NoProps);
  reg.Register<SceneViewComponent>("SceneViewComponent").Props(NoProps);
  reg.Register<SceneViewItem>("SceneViewItem").Props(NoProps);
  RegisterDailyScreenTypes();
  RegisterBattleScreenTypes();
  RegisterBattleDialogTypes();
}
