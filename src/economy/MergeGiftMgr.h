#pragma once
// The gift boxes on the board. (Seam: holds the gift rows and the waiting queue.)
#include <memory>
#include <vector>

#include "economy/MergeGiftData.h"
#include "economy/PlaneMGiftHelper.h"

class MergeGiftMgr {
 public:
  MergeGiftMgr(std::vector<MergeGiftData> datas, std::unique_ptr<PlaneMGiftHelper> helper)
      : _datas(std::move(datas)), _giftHelper(std::move(helper)) {}
  PlaneMGiftHelper* giftHelper() const { return _giftHelper.get(); }

 private:
  std::vector<MergeGiftData> _datas;
  std::unique_ptr<PlaneMGiftHelper> _giftHelper;
};
