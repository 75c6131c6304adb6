/*
 * Runs the airdrop cycle from a one-shot timer to the flyer and on to the payment. randomIndex
 * leaves the drawn kind in _tempAirDrop, GetRewardCount then draws and stores the amount for gold
 * or diamonds, and GetReward pays what was stored. Call them in that order, or GetReward pays an
 * amount that was never drawn.
 */
#include "economy/AirdropManager.h"

#include <algorithm>
#include <vector>

#include "core/base/Notify.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "economy/CoinAnimArg.h"
#include "economy/EarningBuffManager.h"
#include "economy/EconomyScreens.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/OfflineMgr.h"
#include "economy/merge/PlaneMGiftHelper.h"
#include "economy/merge/PluginExtensions.h"
#include "engine/Runtime.h"

namespace Tindrel {

using G = GameGlobalData;

void AirdropManager::Init() {
  // A saved 0 means no previous kind, which leaves all four kinds as candidates in randomIndex.
  lastAirDrop = GamePrefsHelper::Instance().prefs.GetIntInRange(kLastKey, 0, 0, kDiamonds);
}

void AirdropManager::InitAirdrop() {
  if (G::unlockID < openLv) return;
  times = 0;
  isShow = false;
  RegisterAirdrop(false);
}

void AirdropManager::RegisterAirdrop(bool addTimes) {
  // While isShow is set nothing is counted or armed, so SetIsShow(false) has to come before
  // RegisterAirdrop(true).
  if (isShow) return;
  if (addTimes) ++times;
  _flying = false;
  if (_timer) return;
  // times 0 picks the 15 s entry; 1 or more is capped to 1 and picks 60 s.
  auto seconds = static_cast<float>(timeInterval[static_cast<std::size_t>(std::min(times, 1))]);
  _timer = engine::Runtime::Current().timers().Register(seconds, [] { Instance().OnTimer(); });
}

void AirdropManager::OnTimer() {
  // The handle is emptied first, since RegisterAirdrop refuses to arm while it is set. If the
  // check below then returns, no flyer comes until RegisterAirdrop is called again.
  _timer = {};
  if (G::inGame || isShow) return;
  _flying = true;
  UIViewManager::Instance().ShowViewByName(economy_screens::kAirdropObj, "AirDrop_Obj_INIT");
}

void AirdropManager::SetIsShow(bool shown) {
  isShow = shown;
  if (shown) _flying = false;
}

int AirdropManager::randomIndex() {
  std::vector<int> candidates;
  for (int k = kBuff; k <= kDiamonds; ++k)
    if (k != lastAirDrop) candidates.push_back(k);
  auto& random = engine::Runtime::Current().random();
  // Range leaves out its upper bound, as an index needs: three candidates give 0, 1 or 2.
  int pick = candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
  if (pick == kGold) pick = random.Range(0, 2) == 0 ? kDiamonds : kGifts;
  lastAirDrop = pick;
  _tempAirDrop = pick;
  GamePrefsHelper::Instance().prefs.SetInt(kLastKey, pick);
  ++times;
  return pick;
}

double AirdropManager::GetRewardCount() {
  auto& random = engine::Runtime::Current().random();
  if (_tempAirDrop == kDiamonds) {
    _tempDiamondReward = static_cast<float>(random.Range(rewardDiamond[0], rewardDiamond[1]));
    return _tempDiamondReward;
  }
  if (_tempAirDrop == kGold) {
    int minutes = random.Range(rewardGold[0], rewardGold[1]);
    OfflineMgr* offline = MergeSystem::Instance().offlineMgr();
    // Stored so that the popup and the payment use the same draw; without an offline manager the
    // gold is 0.
    _tempGoldReward = offline ? offline->GetOfflineByTime(minutes * 60) : 0;
    return _tempGoldReward;
  }
  return 0;
}

void AirdropManager::GetReward() {
  switch (_tempAirDrop) {
    case kBuff:
      EarningBuffManager::Instance().AddListAndStart(rewardBuff[0], rewardBuff[1]);
      break;
    case kGold:
      notify::Send("COIN_ADD_ANIM", _tempGoldReward);
      // Cleared after paying, so a second GetReward without a new GetRewardCount sends 0.
      _tempGoldReward = 0;
      break;
    case kGifts: {
      int level = GameDataHelper::Instance().GetPlaneStruct(G::unlockID).AirDropLevel;
      MergeSystem& board = MergeSystem::Instance();
      PlaneMGiftHelper* helper = board.giftMgr() ? board.giftMgr()->giftHelper() : nullptr;
      for (int i = 0; i < kGiftCount; ++i) {
        // The level is queued for each of the four boxes even without a helper; only the
        // scheduling is skipped.
        G::planeAirdropGift.push_back(level);
        if (helper) helper->AddCache(PlaneMGiftHelper::Airdrop);
      }
      break;
    }
    case kDiamonds:
      notify::Send("DIAMOND_UPDATE_ANIM", CoinAnimArg{_tempDiamondReward, {0.0f, 0.0f}});
      _tempDiamondReward = 0;
      break;
    default:
      break;
  }
}

}  // namespace Tindrel
