#pragma once
// Least interface of the plane-up offer that the merge board calls, until it lands: the merge
// counter, and whether a merge into a plane opens the offer instead (never, here).
#include "core/Singleton.h"

class PlaneUpManager : public Singleton<PlaneUpManager> {
  friend Singleton<PlaneUpManager>;

 public:
  int curMergeTimes = 0;
  bool MergeAndPlaneUp(int) const { return false; }

 private:
  PlaneUpManager() = default;
};
