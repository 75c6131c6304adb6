#pragma once
// The virus levels' pickup placement is not built yet; only the extra pickup count that the
// developer panel sets lives here, so the panel has somewhere to write it.
class ItemDropManager {
 public:
  // Extra pickups of each kind a virus level places (0 to 5).
  static inline int TestNum = 0;
};
