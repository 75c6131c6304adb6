/*
 * Turns the panel's texts into changes of a State in two passes: the fields are first parsed into
 * a local Values, then limited and written. State is untouched until the parsing is over, so a
 * refused field returns its name with nothing changed, and an empty result means success. The
 * second pass has an order too: the new venom level decides which side weapons may be changed.
 */
#include "screens/idle/TestViewApply.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

namespace cheat {

namespace {

// The whole text must be one number in range: "12a", " 5", empty text and an overflowing value all
// give nullopt. std::from_chars takes no leading plus, so one is skipped first.
template <typename T>
std::optional<T> Parse(const std::string& text) {
  T v{};
  const char* b = text.data();
  const char* e = b + text.size();
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  if (b == e || ec != std::errc() || p != e) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // std::from_chars also reads "inf" and "nan", which would spoil a balance.
    if (!std::isfinite(v)) return std::nullopt;
  }
  return v;
}

struct Values {
  int level = 0, venom = 0, unlockPlane = 0, item = 0, weaponTry = 0, partnerTry = 0;
  double gold = 0;
  float diamond = 0;
  std::vector<int> rate, fire;
};

// A level field: 0 keeps the level, a negative value is level 1, and the top is capped.
void SetLevel(std::vector<int>& levels, std::size_t k, int v, int cap) {
  // Has to come before the clamp, which would turn 0 into level 1.
  if (v == 0) return;
  levels[k] = std::clamp(v, 1, cap);
}

}  // namespace

std::string Apply(const Fields& f, int levelRows, State& s) {
  Values v;
  std::string bad;
  // Once a field has failed, later calls do nothing, so the name returned is the first bad one in
  // reading order.
  auto readInt = [&bad](const std::string& text, const std::string& name, int& out) {
    if (!bad.empty()) return;
    if (auto p = Parse<int>(text))
      out = *p;
    else
      bad = name;
  };
  readInt(f.level, "inputFieldLevel", v.level);
  if (bad.empty()) {
    if (auto p = Parse<double>(f.gold))
      v.gold = *p;
    else
      bad = "inputFieldGold";
  }
  if (bad.empty()) {
    if (auto p = Parse<float>(f.diamond))
      v.diamond = *p;
    else
      bad = "inputFieldDiamond";
  }
  readInt(f.venom, "inputFieldVenom", v.venom);
  readInt(f.item, "inputFieldItem", v.item);
  // Only as many weapon fields as there are side weapons and saved levels are read.
  std::size_t weapons = std::min({kOpenLvs.size(), s.WeaponRangeLevels.size(), s.WeaponPowerLevels.size()});
  std::size_t rates = std::min(weapons, f.weaponRate.size());
  std::size_t fires = std::min(weapons, f.weaponFire.size());
  v.rate.resize(rates);
  v.fire.resize(fires);
  for (std::size_t k = 0; k < rates; ++k)
    readInt(f.weaponRate[k], "inputFieldWeaponRate[" + std::to_string(k) + "]", v.rate[k]);
  for (std::size_t k = 0; k < fires; ++k)
    readInt(f.weaponFire[k], "inputFieldWeaponFire[" + std::to_string(k) + "]", v.fire[k]);
  readInt(f.unlockPlaneId, "inputFieldUnlockPlaneId", v.unlockPlane);
  readInt(f.weaponTry, "inputFieldWeaponTry", v.weaponTry);
  readInt(f.partnerTry, "inputFieldPartnerTry", v.partnerTry);
  if (!bad.empty()) return bad;

  // Levels below 1 would index row -1.
  s.levelID = std::max(v.level, 1) - 1;
  // Levels past the table are split: with 100 rows, a typed 120 is index 119, which gives maxLevel
  // 19 and levelID 100.
  if (s.levelID >= levelRows) {
    s.maxLevel = s.levelID - levelRows;
    s.levelID = levelRows;
  }
  // A change that would take a balance below 0 empties it.
  s.gold = std::max(0.0, s.gold + v.gold);
  s.diamond = std::max(0.0f, s.diamond + v.diamond);
  s.venomLevelID = std::max(v.venom, 1) - 1;
  if (s.venomLevelID >= kOpenLvs[0]) s.WeaponID = 0;
  if (v.item > 0) s.pickupTestNum = std::min(v.item, kMaxPickups);
  // The tests below count levels from 1, while the stored one counts from 0: a typed 7 is stored
  // as 6 and compared as 7.
  const int shownVenomLevel = s.venomLevelID + 1;
  for (std::size_t k = 0; k < rates; ++k)
    if (shownVenomLevel >= kOpenLvs[k]) SetLevel(s.WeaponRangeLevels, k, v.rate[k], kMaxRangeLevel);
  for (std::size_t k = 0; k < fires; ++k)
    if (shownVenomLevel >= kOpenLvs[k]) SetLevel(s.WeaponPowerLevels, k, v.fire[k], kMaxFireLevel);
  // For these last fields zero and negative values keep what is set, and larger ones stop at the
  // cap.
  if (v.unlockPlane > 0) s.unlockID = std::min(v.unlockPlane, kMaxPlane);
  if (v.weaponTry > 0) s.weaponTryTest = std::min(v.weaponTry, kMaxTryWeight);
  if (v.partnerTry > 0) s.partnerTest = std::min(v.partnerTry, kMaxTryWeight);
  return "";
}

}  // namespace cheat
