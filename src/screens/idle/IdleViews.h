#pragma once
// The idle-side and feature screens that start-up registers. (Seams, except the main screen, the
// top banner, the toast, the reward tip, the speed-up popup and overlay, the offline popup, the
// gold exchange, the new-plane popup, the plane shop, the auto-merge popup, the plane-up popup, the
// scene shop, the supply crate popup, the airdrop, the sign-in, the daily tasks, the luck wheel, the
// diamond shop, VIP, rating, the new-player guide, the merge hint, plane selection, settings and the
// developer cheat panel.)
#include "core/ui/SeamView.h"
#include "screens/idle/AirdropView.h"
#include "screens/idle/AutoMergeView.h"
#include "screens/idle/DailyTaskView.h"
#include "screens/idle/GoldExchangeView.h"
#include "screens/idle/GradeView.h"
#include "screens/idle/LuckDrawView.h"
#include "screens/idle/MainView.h"
#include "screens/idle/NewPlaneView.h"
#include "screens/idle/NewPlayerGuideView.h"
#include "screens/idle/OfflineView.h"
#include "screens/idle/PlaneUpView.h"
#include "screens/idle/PurchaseView.h"
#include "screens/idle/RewardTipView.h"
#include "screens/idle/SceneView.h"
#include "screens/idle/SelectView.h"
#include "screens/idle/SettingView.h"
#include "screens/idle/ShopView.h"
#include "screens/idle/SignInView.h"
#include "screens/idle/SpeedUpAnimView.h"
#include "screens/idle/SpeedUpView.h"
#include "screens/idle/SupplyCrateView.h"
#include "screens/idle/TestView.h"
#include "screens/idle/TipView.h"
#include "screens/idle/TopBannerView.h"
#include "screens/idle/VipView.h"
#include "screens/idle/WaitGuideView.h"
