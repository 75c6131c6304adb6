#include "data/GameDataManager.h"

#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "core/base/MergeUtils.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergePrefs.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTargetMgr.h"
#include "services/ads/InterstitialAdSManager.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"

using G = GameGlobalData;

void GameDataManager::InitData() {
  LoadMirror();
  G::WeaponID = G::GetCurWeaponID();
  G::TaskTime = G::GetTaskTime();
  G::TaskRefresh = G::GetTaskRefresh();
  G::TenMinutesEaring = G::GetTodayEaring();
  G::SetFirstExit();
  G::InitWeaponLevel();
  G::FirstUseMax = G::GetTryOut(TryOutType::WeaponMax);
  G::FirstUseWingman = G::GetTryOut(TryOutType::WingMan);
  // The weapon try-out compares against the weapon the run started with.
  G::PreWeaponID = G::WeaponID;
  InitFeatureManagers();
  G::GetMapAttribute();
}

void GameDataManager::SaveData() {
  try {
    auto transaction = engine::Runtime::Current().Get<engine::PreferenceStore>().Begin();
    int failedBefore = GamePrefsHelper::Instance().prefs.failedWrites();
    SaveBoard();
    SaveMirror();
    G::SetCurWeaponID(G::WeaponID, 1);
    G::SaveWeaponRangePowerLeve();
    G::SetTryOut(static_cast<TryOutType>(G::FirstUseMax));
    G::SetTryOut(static_cast<TryOutType>(G::FirstUseWingman));
    SaveFeatureManagers();
    G::SetMapAttribute();
    // A save with a refused write would not be whole: roll it all back and keep the previous one.
    if (GamePrefsHelper::Instance().prefs.failedWrites() != failedBefore) {
      engine::log::Error("the game was not saved: the store refused a write; the previous save stays");
      return;
    }
    if (!transaction.Commit()) engine::log::Error("the game was not saved; the previous save stays");
  } catch (const engine::StoreError& e) {
    engine::log::Error("the game was not saved ({}); the previous save stays", e.what());
  }
}

void GameDataManager::LoadMirror() {
  auto& p = GamePrefsHelper::Instance();
  G::gold = p.GetGold();
  G::diamond = p.GetDiamond();
  G::unlockID = p.GetUnlockID();
  G::planeID = p.GetCurPlaneID();
  G::isSound = p.GetSound();
  G::IsShake = p.GetShake();
  G::speedUpRate = p.GetSpeedUpRate();
  G::speedupTime = p.GetSpeedUpTime();
  G::levelID = p.GetLevelID();
  G::levelDynamicRate = p.GetLevelDynamicRate();
  G::planeGift = p.GetPlaneGift();
  G::planeAirdropGift = p.GetPlaneAirdropGift();
  G::goldLevelFreeCount = p.GetGoldLevelFreeCount();
  G::goldLevelRefreshTime = p.GetGoldLevelRefreshTime();
  G::isFirstGoldLevel = p.GetFirstGoldLevel();
  G::NewPlayerGuideIndex = p.GetPlayerNewGuideIndex();
  G::maxLevel = p.GetMaxLevel();
  G::luckDrawFreeCount = p.GetLuckDrawFreeCount();
  G::luckDrawRefreshTime = p.GetLuckDrawRefreshTime();
  G::sceneBoughtIDs = p.GetBoughtSceneIDs();
  G::endlessLevelFreeCount = p.GetEndlessFreeCount();
  G::endlessLevelVideoCount = p.GetEndlessVideoCount();
  G::isFirstEndless = p.GetFirstEndless();
  G::endlessBestDistance = p.GetEndlessBestDistance();
  G::levelFailCount = p.GetLevelFialCount();
  G::gradeGP = p.GetGradeGP();
  G::MergeAutoTime = p.GetMergeAutoTime();
  G::IsAirPlaneFree = p.GetAirPlaneFree();
  G::IsSupplyBoxFree = p.GetSupplyBoxFree();
  G::IsPlaneLveleUpFree = p.GetPlaneLevelUpFree();
  G::venomLevelID = p.GetVenomLevelID();
}

void GameDataManager::SaveMirror() {
  auto& p = GamePrefsHelper::Instance();
  p.SetGold(G::gold);
  p.SetDiamond(G::diamond);
  p.SetUnlockID(G::unlockID);
  p.SetSound(G::isSound);
  p.SetShake(G::IsShake);
  p.SetSpeedUpRate(G::speedUpRate);
  p.SetSpeedUpTime(G::speedupTime);
  p.SetLevelID(G::levelID);
  p.SetLevelDynamicRate(G::levelDynamicRate);
  p.SetPlaneGift(G::planeGift);
  p.SetPlaneAirdropGift(G::planeAirdropGift);
  p.SetCurPlaneID(G::planeID);
  p.SetGoldLevelFreeCount(G::goldLevelFreeCount);
  p.SetGoldLevelRefreshTime(G::goldLevelRefreshTime);
  p.SetFirstGoldLevel(G::isFirstGoldLevel);
  p.SetPlayerNewGuideIndex(G::NewPlayerGuideIndex);
  p.SetMaxLevel(G::maxLevel);
  p.SetLuckDrawFreeCount(G::luckDrawFreeCount);
  p.SetLuckDrawRefreshTime(G::luckDrawRefreshTime);
  p.SetBoughtSceneIDs(G::sceneBoughtIDs);
  p.SetEndlessFreeCount(G::endlessLevelFreeCount);
  p.SetEndlessVideoCount(G::endlessLevelVideoCount);
  p.SetFirstEndless(G::isFirstEndless);
  p.SetEndlessBestDistance(G::endlessBestDistance);
  p.SetLevelFialCount(G::levelFailCount);
  p.SetGradeGP(G::gradeGP);
  p.SetMergeAutoTime(G::MergeAutoTime);
  p.SetAirPlaneFree(G::IsAirPlaneFree);
  p.SetSupplyBoxFree(G::IsSupplyBoxFree);
  p.SetPlaneLevelUpFree(G::IsPlaneLveleUpFree);
  p.SetVenomLevelID(G::venomLevelID);
}

// In this order, as the features arrive: airdrops Init, earning buffs Recovery, sign-in Init, VIP
// Init, notice dots Init, daily reset Init, rating gate Init, luck wheel Init, auto-merge Init, the
// interstitial time stamps InitTimestamp, the weapon upgrade counters Init.
void GameDataManager::InitFeatureManagers() { InterstitialAdSManager::Instance().InitTimestamp(); }

// The merge board's saved-board object: slot count, locked slots, planes, gift boxes and the current
// time stamp as the offline reference.
void GameDataManager::SaveBoard() {
  auto& board = MergeSystem::Instance();
  MergePrefs* prefs = board.mergePrefs();
  // Before the board is built there is nothing of it to save, and its saved entries stay as read.
  if (!prefs || !board.placeMgr() || !board.targetMgr()) return;
  prefs->SetPlaceCount(board.placeMgr()->count());
  prefs->SetLockPlaceCount();
  prefs->SetMergeTarget(board.targetMgr()->GetList());
  if (board.giftMgr()) prefs->SetMergeGift(board.giftMgr()->GetData());
  prefs->SetOffline(MergeUtils::GetCurrentTimeStamp());
}

// In this order, as the features arrive: earning buffs, sign-in, VIP, rating gate, luck wheel,
// auto-merge and weapon upgrade counters Save, then the daily tasks' SaveAllTaskPrefs.
void GameDataManager::SaveFeatureManagers() {}
