#include "screens/idle/IdleScreenTypes.h"

#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/MainViewComponent.h"
#include "screens/idle/MainViewPlaneRotate.h"
#include "screens/idle/RewardTipView.h"
#include "screens/idle/TipView.h"
#include "screens/idle/TopBannerView.h"

namespace {

void NoProps(engine::Component&, const nlohmann::json& j) { engine::props::CheckKeys(j, {}); }

void PlaneRotateProps(MainViewPlaneRotate& r, const nlohmann::json& j) {
  using engine::props::If;
  engine::props::CheckKeys(j, {"m_speed", "m_x", "m_y", "m_z"});
  If(j, "m_speed", [&](const nlohmann::json& v) { r.m_speed = v.get<float>(); });
  If(j, "m_x", [&](const nlohmann::json& v) { r.m_x = v.get<bool>(); });
  If(j, "m_y", [&](const nlohmann::json& v) { r.m_y = v.get<bool>(); });
  If(j, "m_z", [&](const nlohmann::json& v) { r.m_z = v.get<bool>(); });
}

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

  reg.Register<TopBannerViewComponent>("TopBannerViewComponent")
      .Props(NoProps)
      .Bind("txtGold", &TopBannerViewComponent::txtGold)
      .Bind("txtSecoundGold", &TopBannerViewComponent::txtSecoundGold)
      .Bind("txtDiamond", &TopBannerViewComponent::txtDiamond)
      .Bind("btnAddGold", &TopBannerViewComponent::btnAddGold)
      .Bind("btnAddDiamond", &TopBannerViewComponent::btnAddDiamond)
      .Bind("tranGold", &TopBannerViewComponent::tranGold)
      .Bind("tranDiamond", &TopBannerViewComponent::tranDiamond);

  reg.Register<MainViewPlaneRotate>("MainViewPlaneRotate").Props(PlaneRotateProps);

  reg.Register<MainViewComponent>("MainViewComponent")
      .Props(NoProps)
      .Bind("btnSelectModel", &MainViewComponent::btnSelectModel)
      .Bind("btnStart", &MainViewComponent::btnStart)
      .Bind("btnSelect", &MainViewComponent::btnSelect)
      .Bind("btnChange", &MainViewComponent::btnChange)
      .Bind("btnSale", &MainViewComponent::btnSale)
      .Bind("btnShop", &MainViewComponent::btnShop)
      .Bind("btnSpeed", &MainViewComponent::btnSpeed)
      .Bind("btnBuy", &MainViewComponent::btnBuy)
      .Bind("btnSignIn", &MainViewComponent::btnSignIn)
      .Bind("btnVip", &MainViewComponent::btnVip)
      .Bind("btnLuckyDraw", &MainViewComponent::btnLuckyDraw)
      .Bind("txtEarning", &MainViewComponent::txtEarning)
      .Bind("txtSpeed", &MainViewComponent::txtSpeed)
      .Bind("imgPlane", &MainViewComponent::imgPlane)
      .Bind("imgBuyPlane", &MainViewComponent::imgBuyPlane)
      .Bind("imgEarningTime", &MainViewComponent::imgEarningTime)
      .Bind("txtSpeedUpTime", &MainViewComponent::txtSpeedUpTime)
      .Bind("img_SpeedUpObj", &MainViewComponent::img_SpeedUpObj)
      .Bind("cdSpeedUp", &MainViewComponent::cdSpeedUp)
      .Bind("objLv1", &MainViewComponent::objLv1)
      .Bind("objLv2", &MainViewComponent::objLv2)
      .Bind("objLv3", &MainViewComponent::objLv3)
      .Bind("txtLevel0", &MainViewComponent::txtLevel0)
      .Bind("txtLevel1", &MainViewComponent::txtLevel1)
      .Bind("txtLevel2", &MainViewComponent::txtLevel2)
      .Bind("eventHandlerStart", &MainViewComponent::eventHandlerStart)
      .Bind("eventHandlerStartGoldLevel", &MainViewComponent::eventHandlerStartGoldLevel)
      .Bind("objLock", &MainViewComponent::objLock)
      .Bind("objAds", &MainViewComponent::objAds)
      .Bind("txtGoldLevelFreeCount", &MainViewComponent::txtGoldLevelFreeCount)
      .Bind("txtGoldLevelTime", &MainViewComponent::txtGoldLevelTime)
      .Bind("tranNeedle", &MainViewComponent::tranNeedle)
      .Bind("fxGold", &MainViewComponent::fxGold)
      .Bind("fxSpeed", &MainViewComponent::fxSpeed)
      .Bind("txtEndLevel", &MainViewComponent::txtEndLevel)
      .Bind("txtGoldName", &MainViewComponent::txtGoldName)
      .Bind("txtStart", &MainViewComponent::txtStart)
      .Bind("txtSpeed2", &MainViewComponent::txtSpeed2)
      .Bind("txtShop", &MainViewComponent::txtShop)
      .Bind("txtLuckDraw", &MainViewComponent::txtLuckDraw)
      .Bind("BossIconObject", &MainViewComponent::BossIconObject)
      .Bind("txtEarningTime", &MainViewComponent::txtEarningTime)
      .Bind("cdEarningCountDown", &MainViewComponent::cdEarningCountDown)
      .Bind("trranStorage", &MainViewComponent::trranStorage)
      .Bind("btnStorage", &MainViewComponent::btnStorage)
      .Bind("btnStorageClose", &MainViewComponent::btnStorageClose)
      .Bind("btnSetting", &MainViewComponent::btnSetting)
      .Bind("btnScene", &MainViewComponent::btnScene)
      .Bind("imgNoticeStorage", &MainViewComponent::imgNoticeStorage)
      .Bind("imgNoticeSignin", &MainViewComponent::imgNoticeSignin)
      .Bind("imgNoticeLuckDraw", &MainViewComponent::imgNoticeLuckDraw)
      .Bind("btnEndLevel", &MainViewComponent::btnEndLevel)
      .Bind("txtEndlevelTitle", &MainViewComponent::txtEndlevelTitle)
      .Bind("txtEndLevelUnlock", &MainViewComponent::txtEndLevelUnlock)
      .Bind("txtEndLevelADS", &MainViewComponent::txtEndLevelADS)
      .Bind("txtEndLevelTimes", &MainViewComponent::txtEndLevelTimes)
      .Bind("imgBg", &MainViewComponent::imgBg)
      .Bind("effStart", &MainViewComponent::effStart)
      .Bind("btn_virusMode", &MainViewComponent::btn_virusMode)
      .Bind("txt_virusLock", &MainViewComponent::txt_virusLock)
      .Bind("txt_virusMode", &MainViewComponent::txt_virusMode)
      .Bind("btn_autoMerge", &MainViewComponent::btn_autoMerge)
      .Bind("btn_autoMerge0", &MainViewComponent::btn_autoMerge0)
      .Bind("root_autoMerge", &MainViewComponent::root_autoMerge)
      .Bind("txt_autoMergeTime", &MainViewComponent::txt_autoMergeTime)
      .Bind("txt_autoMergeTitle", &MainViewComponent::txt_autoMergeTitle)
      .Bind("obj_newWeaponNotice", &MainViewComponent::obj_newWeaponNotice)
      .Bind("obj_LvUpNotice", &MainViewComponent::obj_LvUpNotice)
      .Bind("btn_dailyTask", &MainViewComponent::btn_dailyTask)
      .Bind("txt_dailyTask", &MainViewComponent::txt_dailyTask)
      .Bind("imgNoticeDaily", &MainViewComponent::imgNoticeDaily)
      .Bind("btn_openMap", &MainViewComponent::btn_openMap)
      .Bind("obj_MapNotice", &MainViewComponent::obj_MapNotice)
      .Bind("txtMap", &MainViewComponent::txtMap)
      .Bind("btn_purchase", &MainViewComponent::btn_purchase)
      .Bind("txtPurchase", &MainViewComponent::txtPurchase);
}
