#pragma once
// The kinds of pickup the plane can drop. (Seam: only the kinds start-up's commands name.)
class CoinManager {
 public:
  enum class ItemType { WeakenVenom = 1, FastFireRate = 2, EnhanceBulletDamage = 3 };
};
