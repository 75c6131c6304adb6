#pragma once
// How many pickups a virus level places per round and which kinds its viruses drop, from the
// current virus level row (past the last row, the last row).
#include <vector>

#include "core/base/Singleton.h"

struct VenomModuleLevelStruct;

class ItemDropManager : public Singleton<ItemDropManager> {
 public:
  // Extra pickups of each kind a virus level places (0 to 5); the developer panel sets it.
  static inline int TestNum = 0;
  int DropCountMax = 2;
  // Kept for the panel's readers; it takes no part in the counts.
  int DropCount = 0;

  // Round `index` (1..3; any other index counts as round 1): the row's count for that round, plus
  // TestNum, plus one per round after the second failure in a row and two from the third.
  int DropItemCount(int index) const;
  // The row's drop weights with every kind but the helpful ones (1 to 4 and 8) set to 0, in a list
  // of the manager's own (the loaded row keeps its weights) that stays good until the next call.
  const std::vector<int>& DropItemWeight();
  // The row the drops follow; null only when the table is empty.
  static const VenomModuleLevelStruct* CurrentRow();

 private:
  friend Singleton<ItemDropManager>;
  ItemDropManager() = default;

  // Refilled by every DropItemWeight, so a kill that drops allocates nothing.
  std::vector<int> _weights;
};
