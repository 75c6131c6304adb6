/*
 * Decides when a purchase or merge turns into an offer, picks the offered plane and passes a
 * granted one to the board's gift helper. The counter times is the state of the purchase rule: -1
 * is closed, 0 to 2 are the opening steps, and from 3 on superposition does the counting.
 */
#include "economy/PlaneUpManager.h"

#include <algorithm>

#include "data/GameGlobalData.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergePlaceMgr.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/PlaneMGiftHelper.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "services/ads/AdManager.h"

using G = GameGlobalData;

bool PlaneUpManager::CheckOpenPlaneUpLv() const {
  return G::unlockID >= openPlaneUpLv;
}

void PlaneUpManager::InitTimes() {
  if (CheckOpenPlaneUpLv()) ++times;
}

bool PlaneUpManager::CheckShowPlaneUp() {
  return CheckOpenPlaneUpLv() && Open();
}

bool PlaneUpManager::Open() {
  int t = times;
  if (t == -1) return false;
  times = t + 1;
  if (t == 0) return false;
  if (t == 1 || t == 2) {
    int r = engine::Runtime::Current().random().Range(0, 99);
    // A failed roll raises the last rate to 100, which no roll can exceed, so the step at t == 2
    // then succeeds.
    if (rateArr[static_cast<std::size_t>(t)] >= r) {
      times = 3;
      return true;
    }
    rateArr[2] = 100;
    return false;
  }
  // Integer division: unlockID 8 gives 12. After an offer superposition restarts at 1, so eleven
  // purchases bring it to 12 and the twelfth offers.
  int a = G::unlockID > 0 ? 100 / G::unlockID : 100;
  if (superposition >= a) {
    superposition = 1;
    return true;
  }
  ++superposition;
  return false;
}

bool PlaneUpManager::MergeAndPlaneUp(int planeId) const {
  if (planeId > G::unlockID - 4 || curMergeTimes < mergeTimesMax) return false;
  return AdManager::Instance().IsLoad(G::AD_VEDIO, "planeUp");
}

int PlaneUpManager::GetNextId(int tempId) const {
  // With the default fields and unlockID 10, plane 3 gives 7, plane 6 is capped at 8, and plane 9
  // stays 9, which means no offer.
  return std::max(tempId, std::min(tempId + addLv, G::unlockID - maxLv));
}

void PlaneUpManager::PlacePlane(int planeId) {
  MergeSystem& board = MergeSystem::Instance();
  PlaneMGiftHelper* helper = board.giftMgr() ? board.giftMgr()->giftHelper() : nullptr;
  if (!helper) {
    engine::log::Warn("plane {} of the plane-up offer came before the board; it is not placed", planeId);
    return;
  }
  helper->PlaceOrQueue(PlaneMGiftHelper::PlaneUp, std::max(1, planeId), PlaneMGiftHelper::kSpecialGift);
}
