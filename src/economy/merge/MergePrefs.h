#pragma once
// The merge board's part of the saved game, in the preference store: the slot count, the lock
// count, the planes and the gift boxes as JSON texts, the recorded buy prices and the time of the
// last save (the offline reference), and the queue of pending gift boxes.
//
// A saved text that is not the JSON it should be is not trusted in part: the planes fall back to the
// new game's board, the boxes to none; inside a sound array an entry without whole-number fields is
// dropped. Each is logged with its key.
#include <string>
#include <vector>

#include "economy/merge/MergeTargetVO.h"
#include "economy/merge/PlaneMGiftHelper.h"

class MergeTarget;

class MergePrefs {
 public:
  static constexpr const char* kPlaceCount = "MergePlaceCount";
  static constexpr const char* kLockPlaceCount = "MergeLockPlaceCount";
  static constexpr const char* kTargets = "MergeTargets";
  static constexpr const char* kGifts = "MergeGifts";
  static constexpr const char* kGiftQueue = "MergeGiftQueue";
  static constexpr const char* kBuyCost = "MergeTargetsBuyCost";
  static constexpr const char* kBuyDiamondCost = "MergeTargetsBuyDiamondCost";
  static constexpr const char* kOffline = "MergeOffline";
  static constexpr int kDefaultPlaceCount = 6;
  static constexpr int kDefaultLockCount = 2;

  int placeCount() const { return _placeCount; }
  int LockPlaceCount() const { return _lockplaceCount; }
  void SetLockPlaceCountValue(int count) { _lockplaceCount = count; }

  // Reads the counts; a new game (no plane list) starts with plane 1 on slot 0 and no boxes.
  void LoadMergePrefs();
  std::vector<MergeTargetVO> GetMergeTarget() const;
  void SetMergeTarget(const std::vector<MergeTarget*>& targets);
  std::vector<MergeGiftVO> GetMergeGifts() const;
  void SetMergeGift(const std::vector<MergeGiftVO>& gifts);
  // The pending boxes, as [{weight, gift, plane}]; a malformed text restores none.
  std::vector<PlaneMGiftHelper::Entry> GetGiftQueue() const;
  void SetGiftQueue(const std::vector<PlaneMGiftHelper::Entry>& entries);

  // 0 (the default) means no recorded price.
  float GetBuyCost(int id) const;
  void SetBuyCost(int id, float value);
  float GetBuyDiamondCost(int id) const;
  void SetBuyDiamondCost(int id, float value);

  void SetPlaceCount(int count);
  void SetLockPlaceCount();
  // Whole seconds since 1970, written without exponent.
  void SetOffline(double time);
  double GetOfflineTime() const;
  // Seconds since the last save; 0 without a saved time; negative when the clock was set back.
  double GetOfflineDeltaTime() const;

  static std::string DefaultTargets();

 private:
  int _placeCount = kDefaultPlaceCount;
  int _lockplaceCount = kDefaultLockCount;
};
