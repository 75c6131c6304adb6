#pragma once
// When a purchase or a merge becomes the plane-up offer (a higher plane for a video, the first time
// free), and which plane it offers. The purchase trigger opens at plane level 6 with a login or a
// new plane; after that the first purchase never offers, the 2nd offers with 51 chances in 99 and,
// if it did not, the 3rd always; then every (100 / unlockID)-th purchase. A player's merge into a
// plane at least 4 below unlockID offers after 8 merges while a "planeUp" video is loaded. None of
// the counters is saved.
#include <array>

#include "core/base/Singleton.h"

class PlaneUpManager : public Singleton<PlaneUpManager> {
 public:
  int addLv = 4;
  int maxLv = 2;
  int openPlaneUpLv = 6;
  std::array<int, 3> rateArr{-1, 50, 50};
  int times = -1;  // -1: the purchase trigger is closed
  int interval = 100;
  int superposition = 0;
  int mergeTimesMax = 8;
  int curMergeTimes = 0;

  bool CheckOpenPlaneUpLv() const;
  // At every login and when the new-plane popup closes.
  void InitTimes();
  // Asked by a gold purchase: true means charge, and open the offer instead of placing the plane.
  bool CheckShowPlaneUp();
  // The purchase rule; moves the counters on every call.
  bool Open();
  // Asked after a player's merge into planeId.
  bool MergeAndPlaneUp(int planeId) const;
  // The plane offered for tempId: tempId + 4, at most unlockID - 2, and never below tempId.
  int GetNextId(int tempId) const;
  // Whether the offer for tempId is worth a popup: it must be a higher plane.
  bool HasOffer(int tempId) const { return GetNextId(tempId) > tempId; }
  int GetAddLv() const { return addLv; }
  int GetMaxLv() const { return maxLv; }
  void AddTimes() { ++times; }
  void AddMergeTime() { ++curMergeTimes; }
  void ResetMergeTime() { curMergeTimes = 0; }

  // The granted plane, as the popup hands it over: a special box on the first free slot, or with a
  // full board a plane-up entry in the gift queue holding that plane.
  static void PlacePlane(int planeId);

 private:
  friend Singleton<PlaneUpManager>;
  PlaneUpManager() = default;
};
