#pragma once
// The queue of gift boxes waiting for a free slot. (Seam: it keeps the queue; placing the boxes
// arrives with the gift boxes.)
#include <list>

class PlaneMGiftHelper {
 public:
  enum class CacheWeight { Height = 0, Middle = 1, Low = 2, Airdrop = 3, Ads = 4, Supply = 5, PlaneUp = 6 };

  void AddCache(CacheWeight weight) { _cacheList.push_back(static_cast<int>(weight)); }
  const std::list<int>& cacheList() const { return _cacheList; }

 private:
  std::list<int> _cacheList;
};
