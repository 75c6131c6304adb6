#pragma once
// The gift boxes on the board, in spawn order, and their scheduler. It restores the saved boxes,
// forwards the board's update to the scheduler, pauses and resumes the boxes' timers with the board
// and reports the boxes for saving.
#include <memory>
#include <vector>

#include "economy/merge/IMergeGiftHelper.h"
#include "economy/merge/MergeGift.h"
#include "economy/merge/MergeTargetVO.h"
#include "economy/merge/PlaneMGiftHelper.h"
#include "engine/scene/Handle.h"

class MergePlace;
class MergeSystem;

class MergeGiftMgr {
 public:
  // The boxes of `board`, made under its root from its gift records; the scheduler is given the
  // board too.
  MergeGiftMgr(MergeSystem& board, std::unique_ptr<IMergeGiftHelper> helper);

  // The saved boxes on their slots; one whose slot the board lacks, whose slot already holds
  // something, whose gift id is unknown or whose plane is not in the plane records is left out with
  // a warning.
  void SpawnGifts(const std::vector<MergePlace*>& places, const std::vector<MergeGiftVO>& saved);
  // A new box of kind giftID holding plane targetID (at least 1); none when the kind is unknown.
  MergeGift* SpawnGift(MergePlace& place, int giftID, int targetID);
  void OnDestroy(MergeGift& gift);
  void OnUpdate(float time);
  void Pause();
  void Resume();
  std::vector<MergeGiftVO> GetData() const;
  template <class T>
  T* GetHelper() const {
    return dynamic_cast<T*>(_helper.get());
  }
  PlaneMGiftHelper* giftHelper() const { return GetHelper<PlaneMGiftHelper>(); }
  std::vector<MergeGift*> gifts() const;

 private:
  MergeSystem& _board;
  std::vector<engine::Handle<MergeGift>> _list;
  std::unique_ptr<IMergeGiftHelper> _helper;
};
