/*
 * Keeps two counters per weapon in memory under the same keys as the store. Init has to run before
 * the others: until then AddCostTimes finds no key to raise, and Save writes 0 for each missing
 * one. AddCostTimes changes memory only, so a purchase lasts beyond the run only after Save.
 */
#include "data/WeaponCostManager.h"

#include <algorithm>
#include <climits>

#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"

namespace {

GamePrefs& Prefs() {
  return GamePrefsHelper::Instance().prefs;
}

}  // namespace

std::string WeaponCostManager::GetCostKey(const std::string& weaponId, int index) {
  return "weapon_" + weaponId + (index == 1 ? "_fire" : "_rate");
}

void WeaponCostManager::Init() {
  costTimes.clear();
  const auto& rows = GameGlobalData::WeaponConfig();
  for (const auto& row : rows) {
    costTimes[GetCostKey(row.ID, 0)] = 0;
    costTimes[GetCostKey(row.ID, 1)] = 0;
  }
  // A negative count is not a count: it reads as none bought.
  for (const auto& row : rows)
    for (int index = 0; index < 2; ++index) {
      std::string key = GetCostKey(row.ID, index);
      costTimes[key] = Prefs().GetIntInRange(key, 0, 0, INT_MAX);
    }
}

void WeaponCostManager::Save() {
  for (const auto& row : GameGlobalData::WeaponConfig())
    for (int index = 0; index < 2; ++index) {
      std::string key = GetCostKey(row.ID, index);
      auto it = costTimes.find(key);
      Prefs().SetInt(key, it == costTimes.end() ? 0 : it->second);
    }
}

int WeaponCostManager::GetWeaponCostTimes(const std::string& weaponId, int index) const {
  auto it = costTimes.find(GetCostKey(weaponId, index));
  return it == costTimes.end() ? 0 : it->second;
}

void WeaponCostManager::AddCostTimes(const std::string& weaponId, int index) {
  auto it = costTimes.find(GetCostKey(weaponId, index));
  if (it != costTimes.end()) it->second += 1;
}

bool WeaponCostManager::CheckVedio(const std::string& weaponId, int index) const {
  int c = GetWeaponCostTimes(weaponId, index);
  int every = index != 0 ? fireVideoTimes : rateVideoTimes;
  // Zero is excluded because 0 % every is 0 and would count as due; with 15, counts 15 and 30 are
  // due.
  return c != 0 && every != 0 && c % every == 0;
}

// Above 100 the count drops to a full hundred: 101 to 200 give 100, 201 gives 200, 500 gives 400,
// and 501 or more give 500.
int WeaponCostManager::GetDynamicTime(int c) {
  if (c <= 100) return std::max(c, 0);
  if (c > 500) return 500;
  return (c - 1) / 100 * 100;
}

float WeaponCostManager::BasePrice(int weaponId) {
  switch (weaponId) {
    case 1:
      return 1000;
    case 2:
      return 2000;
    case 3:
      return 4000;
    case 4:
      return 8000;
    default:
      return 500;
  }
}

float WeaponCostManager::FireCostFor(float base, int count) {
  int n = GetDynamicTime(count);
  float price = base;
  float f = 1.6f;
  // The factor shrinks by 0.001 * i per step and is held at 1.01 from step 34 on. Base 500 gives
  // 500 at count 0, 800 at 1 and about 1278 at 2.
  for (int i = 1; i <= n; ++i) {
    if (i > 1) f = std::max(f - 0.001f * static_cast<float>(i), 1.01f);
    price *= f;
  }
  return price;
}

float WeaponCostManager::GetFireCost(int weaponId) const {
  return FireCostFor(BasePrice(weaponId), GetWeaponCostTimes(std::to_string(weaponId), 1));
}
