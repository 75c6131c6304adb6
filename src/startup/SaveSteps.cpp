#include "startup/SaveSteps.h"

#include "core/base/MergeUtils.h"
#include "data/GameDataManager.h"
#include "data/WeaponCostManager.h"
#include "economy/AirdropManager.h"
#include "economy/DailyTaskHandle.h"
#include "economy/EarningBuffManager.h"
#include "economy/GradeManager.h"
#include "economy/LuckDrawManager.h"
#include "economy/MergeAutoManager.h"
#include "economy/NoticeManager.h"
#include "economy/SignInManager.h"
#include "economy/TimeRefreshTask.h"
#include "economy/VideoPackCounter.h"
#include "economy/VipManager.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergePrefs.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTargetMgr.h"
#include "services/ads/InterstitialAdSManager.h"

namespace startup {
namespace {

// The merge board's saved-board object: slot count, locked slots, planes, gift boxes and the current
// time stamp as the offline reference. The board is built after the load and reads its own entries,
// so it has nothing to load here.
void SaveBoard() {
  auto& board = MergeSystem::Instance();
  MergePrefs* prefs = board.mergePrefs();
  // Before the board is built there is nothing of it to save, and its saved entries stay as read.
  if (!prefs || !board.placeMgr() || !board.targetMgr()) return;
  prefs->SetPlaceCount(board.placeMgr()->count());
  prefs->SetLockPlaceCount();
  prefs->SetMergeTarget(board.targetMgr()->GetList());
  if (board.giftMgr()) prefs->SetMergeGift(board.giftMgr()->GetData());
  if (board.giftMgr() && board.giftMgr()->giftHelper())
    prefs->SetGiftQueue(board.giftMgr()->giftHelper()->GetSaved());
  prefs->SetOffline(MergeUtils::GetCurrentTimeStamp());
}

// The daily features in their order: sign-in, VIP, notice dots, daily reset, rating gate, luck
// wheel, video packs; the daily tasks save their slots.
void LoadDaily() {
  Tindrel::SignInManager::Instance().Init();
  VipManager::Instance().Init();
  NoticeManager::Instance().Init();
  Tindrel::TimeRefreshTask::Instance().Init();
  Tindrel::GradeManager::Instance().Init();
  LuckDrawManager::Instance().Init();
  VideoPackCounter::Instance().LoadVideoTimes();
}

void SaveDaily() {
  Tindrel::SignInManager::Instance().Save();
  VipManager::Instance().Save();
  Tindrel::GradeManager::Instance().Save();
  LuckDrawManager::Instance().Save();
  DailyTaskHandle::Instance().SaveAllTaskPrefs();
}

// The features' steps go between the run state and the map, in this order as they arrive (load,
// save or both): airdrops (Init), earning buffs (Recovery, Save), sign-in, VIP (Init, Save), notice
// dots, daily reset (Init), rating gate, luck wheel, auto-merge (Init, Save), the interstitial time
// stamps (InitTimestamp), the weapon upgrade counters (Init, Save), the daily tasks
// (SaveAllTaskPrefs).
void Place(GameDataManager& m) {
  m.InsertStep({}, {"board", nullptr, SaveBoard});
  m.InsertStep(GameDataManager::kRunState,
               {"airdrops", [] { Tindrel::AirdropManager::Instance().Init(); }, nullptr});
  m.InsertStep("airdrops", {"earning buffs", [] { EarningBuffManager::Instance().Recovery(); },
                            [] { EarningBuffManager::Instance().Save(); }});
  m.InsertStep("earning buffs", {"daily", LoadDaily, SaveDaily});
  m.InsertStep("daily", {"auto-merge", [] { MergeAutoManager::Instance().Init(); },
                         [] { MergeAutoManager::Instance().Save(); }});
  m.InsertStep("auto-merge", {"interstitial time stamps",
                              [] { InterstitialAdSManager::Instance().InitTimestamp(); }, nullptr});
  m.InsertStep("interstitial time stamps",
               {"weapon upgrade counters", [] { WeaponCostManager::Instance().Init(); },
                [] { WeaponCostManager::Instance().Save(); }});
}

}  // namespace

void InstallSaveSteps() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  GameDataManager::SetRegistrations(Place);
}

}  // namespace startup
