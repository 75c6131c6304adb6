/*
 * Turns the time since the last save into gold and gift boxes: the absence is checked, clamped and
 * valued, boxes are dropped for it, and the callback gets the counted seconds. An absence that is
 * refused leaves the previous earning in place and makes no callback.
 */
#include "economy/merge/OfflineMgr.h"

#include <algorithm>
#include <cmath>

#include "economy/VipManager.h"
#include "economy/merge/GameMergeRule.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergePrefs.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTargetMgr.h"
#include "economy/merge/PlaneMGiftHelper.h"

void OfflineMgr::CheckOfflineEarning(const std::function<void(int)>& callback) {
  double delta = _board.mergePrefs()->GetOfflineDeltaTime();
  // Far outside an int (or not a number) is a broken clock, not an absence worth paying.
  if (!(delta >= _setting.offlineMinTime) || delta > 1e9) return;
  if (!_board.targetMgr() || _board.targetMgr()->IsEmpty()) return;
  int seconds = static_cast<int>(std::trunc(delta));
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  int time =
      std::clamp(seconds, _setting.offlineMinTime, std::max(_setting.offlineMinTime, GetMaxOfflineTime()));
  _curOfflineEarning = GetOfflineByTime(time);
  if (_setting.isGift && _setting.offlineGiftDistance > 0) {
    // Integer division counts full distances only. With the default settings, 1000 seconds give
    // 1000 / 300 = 3 boxes, and 3600 seconds give 12, cut to 4.
    int boxes = std::clamp(_setting.offlineGiftCount * (time / _setting.offlineGiftDistance), 0,
                           _setting.offlineGiftCount * _setting.offlineGiftMaxCount);
    SpawnNewGift(boxes);
  }
  // Called last, so the callback can already read the new curOfflineEarning.
  if (callback) callback(time);
}

int OfflineMgr::GetMaxOfflineTime() const {
  return std::max(_setting.offlineMaxTime, VipManager::Instance().GetOfflineBuff());
}

double OfflineMgr::GetOfflineByTime(int seconds) const {
  return _board.mergeRule()->GetOfflineEarning(_board.GetEarningDuration(), 1, seconds);
}

void OfflineMgr::SpawnNewGift(int count) {
  if (count <= 0) return;
  auto places = _board.placeMgr()->GetEmptyPlaces(count);
  auto* helper = _board.giftMgr() ? _board.giftMgr()->GetHelper<PlaneMGiftHelper>() : nullptr;
  // Drawn once for the whole batch, so placed and queued boxes hold the same plane id.
  int targetID = _board.mergeRule()->GetID4Gift(static_cast<int>(GameMergeRule::GiftType::Common));
  // Those without a slot wait as special boxes holding the same plane.
  for (int i = static_cast<int>(places.size()); i < count; ++i)
    if (helper) helper->AddCache(PlaneMGiftHelper::Low, targetID, PlaneMGiftHelper::kSpecialGift);
  for (MergePlace* p : places) _board.SpawnNewGift(*p, PlaneMGiftHelper::kSpecialGift, targetID);
}
