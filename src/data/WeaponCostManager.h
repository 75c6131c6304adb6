#pragma once
// Counts the upgrades bought on each track of each side weapon (range, index 0; power, index 1),
// keeps the counts in the store, prices the next power upgrade in gold from its count, and tells
// when a free upgrade by video is due (every 15th range, every 20th power upgrade).
#include <map>
#include <string>

#include "core/base/Singleton.h"

class WeaponCostManager : public Singleton<WeaponCostManager> {
 public:
  int rateVideoTimes = 15;
  int fireVideoTimes = 20;

  // Both counters of every Weapon table row, from the store (0 when nothing or nonsense is saved).
  void Init();
  void Save();

  static std::string GetCostKey(const std::string& weaponId, int index);
  int GetWeaponCostTimes(const std::string& weaponId, int index) const;
  // An id the table does not have is ignored.
  void AddCostTimes(const std::string& weaponId, int index);
  bool CheckVedio(const std::string& weaponId, int index) const;
  static int GetDynamicTime(int fireTimes);
  // The price of the next power upgrade, in single precision.
  float GetFireCost(int weaponId) const;
  // The price for a power count `count` of a weapon with the base price `base`.
  static float FireCostFor(float base, int count);
  static float BasePrice(int weaponId);

 private:
  friend Singleton<WeaponCostManager>;
  WeaponCostManager() = default;
  std::map<std::string, int> costTimes;
};
