#pragma once
// Gold the board earned while the app was closed or in the background, and the gift boxes of a long
// absence. The check measures the seconds since the last save, clamps them, values them at the
// board's gold per second and drops the boxes; the offline screen then lets the player claim the
// gold through the currency command. A clock set back, a missing save time or an absence under the
// minimum count as no absence.
#include <functional>

#include "economy/merge/OfflineSetting.h"

class MergeSystem;

class OfflineMgr {
 public:
  OfflineMgr(MergeSystem& board, const OfflineSetting& setting) : _board(board), _setting(setting) {}

  // Calls back with the counted seconds when there was an absence worth paying.
  void CheckOfflineEarning(const std::function<void(int)>& callback);
  int GetMaxOfflineTime() const;
  // Seconds x the board's gold per second.
  double GetOfflineByTime(int seconds) const;
  // Boxes on the first free slots; those without room wait in the gift queue.
  void SpawnNewGift(int count);
  double curOfflineEarning() const { return _curOfflineEarning; }
  const OfflineSetting& setting() const { return _setting; }

 private:
  MergeSystem& _board;
  OfflineSetting _setting;
  double _curOfflineEarning = 0;
};
