#pragma once
// The plane-up offer. (Seam: the login sets up its counters and the board counts its merges; a
// merge never opens the offer yet; the offer arrives with the feature.)
#include "core/base/Singleton.h"

class PlaneUpManager : public Singleton<PlaneUpManager> {
 public:
  void InitTimes() {}
  bool MergeAndPlaneUp(int) const { return false; }
  int curMergeTimes = 0;
  // Whether a purchase becomes a plane-up offer: never before the offer lands.
  bool CheckShowPlaneUp() { return false; }

 private:
  friend Singleton<PlaneUpManager>;
  PlaneUpManager() = default;
};
