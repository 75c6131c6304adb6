#pragma once
// The idle-side and feature screens that start-up registers. (Seams, except the main screen, the
// top banner, the toast, the reward tip, the speed-up popup and overlay, the offline popup, the
// gold exchange, the new-plane popup, the new-player guide, the merge hint, plane selection,
// settings, the plane shop and the auto-merge popup.)
#include "core/ui/SeamView.h"
#include "screens/idle/AutoMergeView.h"
#include "screens/idle/GoldExchangeView.h"
#include "screens/idle/MainView.h"
#include "screens/idle/NewPlaneView.h"
#include "screens/idle/NewPlayerGuideView.h"
#include "screens/idle/OfflineView.h"
#include "screens/idle/RewardTipView.h"
#include "screens/idle/SelectView.h"
#include "screens/idle/SettingView.h"
#include "screens/idle/ShopView.h"
#include "screens/idle/SpeedUpAnimView.h"
#include "screens/idle/SpeedUpView.h"
#include "screens/idle/TipView.h"
#include "screens/idle/TopBannerView.h"
#include "screens/idle/WaitGuideView.h"

VELMORA_SEAM_VIEW(SupplyCrateView, "ui_supplycrateview", 100)
VELMORA_SEAM_VIEW(BackgroundView, "ui_backgroundview", 20)
VELMORA_SEAM_VIEW(AirdropView, "ui_airdropview", 100)
VELMORA_SEAM_VIEW(AirdropObj, "ui_airdrop", 60)
VELMORA_SEAM_VIEW(PlaneUpView, "ui_planeupview", 110)
VELMORA_SEAM_VIEW(SignInView, "ui_signinview", 100)
VELMORA_SEAM_VIEW(LuckDrawView, "ui_luckdrawview", 100)
VELMORA_SEAM_VIEW(VipView, "ui_vipview", 100)
VELMORA_SEAM_VIEW(SceneView, "ui_sceneview", 100)
VELMORA_SEAM_VIEW(GradeView, "ui_gradeview", 110)
VELMORA_SEAM_VIEW(DailyTaskView, "ui_dailytaskview", 100)
VELMORA_SEAM_VIEW(PurchaseView, "ui_purchaseview", 100)
// The developer cheat panel, registered only in test mode.
VELMORA_SEAM_VIEW(TestView, "ui_testview", 130)
