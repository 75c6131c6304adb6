#pragma once
// How many drops a virus level places per round and which pickup kinds a dying virus may drop, from
// the current virus level record (the last row once the levels are exhausted).
#include <vector>

class ItemDropManager {
 public:
  // Extra pickups of each kind a virus level places (0 to 5); the developer panel sets it.
  static inline int TestNum = 0;
  // At most this many extra drops per round after repeated failures.
  static constexpr int DropCountMax = 2;

  // Drops of round `index` (1, 2, 3; any other index counts as 1): the record's ItemsDropNum, plus
  // TestNum, plus one extra after the second failure in a row and two from the third.
  static int DropItemCount(int index);
  // The record's drop weights by item type (index + 1) with the unhelpful kinds set to 0. A copy:
  // the record keeps the weights it was loaded with.
  static std::vector<int> DropItemWeight();
  // The helpful item types a virus may drop.
  static std::vector<int> ForwardItem() { return {1, 2, 3, 4, 8}; }
};
