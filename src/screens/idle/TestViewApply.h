#pragma once
// The developer panel's apply, kept apart from the panel so its rules can be checked on plain
// values: every field is parsed before anything is written, so a typo in one field never leaves
// the game half changed.
#include <array>
#include <string>
#include <vector>

namespace cheat {

// The virus level number from which each side weapon (id 0 to 4) counts as open for the panel.
inline constexpr std::array<int, 5> kOpenLvs{1, 20, 40, 60, 80};
inline constexpr int kMaxPlane = 50;
inline constexpr int kMaxPickups = 5;
inline constexpr int kMaxRangeLevel = 31;
inline constexpr int kMaxFireLevel = 998;
inline constexpr int kMaxTryWeight = 100;

// The texts of the level panel's fields.
struct Fields {
  std::string level, gold, diamond, venom, unlockPlaneId, item, weaponTry, partnerTry;
  std::vector<std::string> weaponRate, weaponFire;
};

// The part of the game the panel writes.
struct State {
  int levelID = 0;
  int maxLevel = 0;
  int venomLevelID = 0;
  int WeaponID = 0;
  int unlockID = 0;
  double gold = 0;
  float diamond = 0;
  std::vector<int> WeaponRangeLevels, WeaponPowerLevels;
  int pickupTestNum = 0;
  int weaponTryTest = 0;
  int partnerTest = 0;
};

// Applies the fields to `s` with `levelRows` rows in the level table. Returns "" when applied, else
// the name of the first field that is not a number, with `s` untouched.
std::string Apply(const Fields& f, int levelRows, State& s);

}  // namespace cheat
