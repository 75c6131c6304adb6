#pragma once
// The idle-side and feature screens that start-up registers. (Seams, except the main screen, the
// top banner, the toast and the reward tip.)
#include "screens/SeamView.h"
#include "screens/idle/MainView.h"
#include "screens/idle/RewardTipView.h"
#include "screens/idle/TipView.h"
#include "screens/idle/TopBannerView.h"

VELMORA_SEAM_VIEW(ShopView, "ui_shopview")
VELMORA_SEAM_VIEW(OfflineView, "ui_offlineview")
VELMORA_SEAM_VIEW(NewPlaneView, "ui_newplaneview")
VELMORA_SEAM_VIEW(DragonbonesView, "ui_dragonbonesview")
VELMORA_SEAM_VIEW(SpeedUpView, "ui_speedupview")
VELMORA_SEAM_VIEW(SupplyCrateView, "ui_supplycrateview")
VELMORA_SEAM_VIEW(BackgroundView, "ui_backgroundview")
VELMORA_SEAM_VIEW(AirdropView, "ui_airdropview")
VELMORA_SEAM_VIEW(AirdropObj, "ui_airdrop")
VELMORA_SEAM_VIEW(SelectView, "ui_selectview")
VELMORA_SEAM_VIEW(PlaneUpView, "ui_planeupview")
VELMORA_SEAM_VIEW(NewPlayerGuideView, "ui_guideview")
VELMORA_SEAM_VIEW(SignInView, "ui_signinview")
VELMORA_SEAM_VIEW(SettingView, "ui_settingview")
VELMORA_SEAM_VIEW(LuckDrawView, "ui_luckdrawview")
VELMORA_SEAM_VIEW(VipView, "ui_vipview")
VELMORA_SEAM_VIEW(SceneView, "ui_sceneview")
VELMORA_SEAM_VIEW(GradeView, "ui_gradeview")
VELMORA_SEAM_VIEW(AutoMergeView, "ui_autoMergeview")
VELMORA_SEAM_VIEW(GoldExchangeView, "ui_goldexchange")
VELMORA_SEAM_VIEW(DailyTaskView, "ui_dailytaskview")
VELMORA_SEAM_VIEW(WaitGuideView, "ui_waitguideview")
VELMORA_SEAM_VIEW(PurchaseView, "ui_purchaseview")
// The developer cheat panel, registered only in test mode.
VELMORA_SEAM_VIEW(TestView, "ui_testview")
