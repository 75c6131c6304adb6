#pragma once
// The plane-up offer. (Seam: the login sets up its counters; the offer arrives with the feature.)
#include "core/Singleton.h"

class PlaneUpManager : public Singleton<PlaneUpManager> {
 public:
  void InitTimes() {}
  int curMergeTimes = 0;
  // Whether a purchase becomes a plane-up offer: never before the offer lands.
  bool CheckShowPlaneUp() { return false; }

 private:
  friend Singleton<PlaneUpManager>;
  PlaneUpManager() = default;
};
