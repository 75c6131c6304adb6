/*
 * Chooses the try-out offer for a virus battle. GetCurTryOut draws a number, and Decide takes it
 * through forced offers, level gates and percentage chances in that order. A weapon offer relies
 * on MaxProp, which collects the rows that can still rise in NoMaxWeapon and draws one by weight.
 * The pick stays in G::TempWeaponID as a table row, or -1 for none, where a later forced offer can
 * find it again.
 */
#include "battle/common/TryOutProp.h"

#include <algorithm>

#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

namespace {

using G = GameGlobalData;

int RowId(int row) {
  const auto& rows = G::WeaponConfig();
  try {
    // stoi throws on text that does not start with a number or is out of range; the -1 then makes
    // IsCandidate reject the row.
    return std::stoi(rows[static_cast<std::size_t>(row)].ID);
  } catch (const std::exception&) {
    engine::log::Warn("Weapon row {} has no number as its id", row);
    return -1;
  }
}

}  // namespace

TryOutType TryOutProp::GetCurTryOut() {
  float r = engine::Runtime::HasCurrent() ? engine::Runtime::Current().random().Value() : 0.5f;
  return Instance().Decide(r);
}

int TryOutProp::weaponWeight() const {
  if (G::IsGameTest && WeaponTryTest > 0) return WeaponTryTest;
  // The first entry applies when isPass is set, the second otherwise: 20 or 50 percent by default.
  return G::isPass ? weaponTypeWeight[0] : weaponTypeWeight[1];
}

int TryOutProp::wingmanWeight() const {
  if (G::IsGameTest && PartnerTest > 0) return PartnerTest;
  return G::isPass ? wingmanTypeWeight[0] : wingmanTypeWeight[1];
}

bool TryOutProp::IsCandidate(int row) {
  const auto& rows = G::WeaponConfig();
  if (row < 0 || row >= static_cast<int>(rows.size())) return false;
  int id = RowId(row);
  if (id < 0) return false;
  const auto& levelMax = rows[static_cast<std::size_t>(row)].LevelMax;
  // A saved level stops one below the track's level count (and within the WeaponLevel table), so
  // the top is that level, not the count itself.
  auto top = [&](std::size_t track) {
    // With a LevelMax of 10 and a table of 8 levels the top is 7, so a saved 6 can still rise and
    // a saved 7 cannot.
    int levels = std::min(levelMax[track], static_cast<int>(G::WeaponLevelConfig().size()));
    return levels - 1;
  };
  bool range = levelMax.size() > 0 && G::CurWeaponRangeLevel(id) < top(0);
  bool power = levelMax.size() > 1 && G::CurWeaponPowerLevel(id) < top(1);
  return range || power;
}

float TryOutProp::CandidateTotal() {
  NoMaxWeapon.clear();
  float total = 0;
  for (std::size_t k = 0; k < PriorityQueue.size(); ++k) {
    // Entries are rows plus one: the leading 3 means row 2, with weight 30.
    int row = PriorityQueue[k] - 1;
    if (!IsCandidate(row)) continue;
    NoMaxWeapon.push_back(row);
    total += static_cast<float>(weight[k]);
  }
  return total;
}

int TryOutProp::MaxPropWith(float x) {
  G::TempWeaponID = -1;
  CandidateTotal();
  for (std::size_t i = 0; i < NoMaxWeapon.size(); ++i) {
    int row = NoMaxWeapon[i];
    // Weights are indexed by place in PriorityQueue, not in NoMaxWeapon, so the place is searched
    // for again.
    std::size_t k = 0;
    while (k < PriorityQueue.size() && PriorityQueue[k] - 1 != row) ++k;
    float w = static_cast<float>(weight[k]);
    // A draw at the very top of the range belongs to the last candidate.
    if (x < w || i + 1 == NoMaxWeapon.size()) {
      G::TempWeaponID = row;
      break;
    }
    // With rows 2, 3 and 0 left the weights are 30, 20 and 5: a draw of 35 passes row 2, leaves 5
    // and lands on row 3.
    x -= w;
  }
  return G::TempWeaponID;
}

int TryOutProp::MaxProp() {
  float total = CandidateTotal();
  float x = engine::Runtime::HasCurrent() ? engine::Runtime::Current().random().Range(0.0f, total) : 0;
  return MaxPropWith(x);
}

void TryOutProp::WeaponMaxType() {
  if (G::venomLevelID >= maxOpenLevel) MaxProp();
}

// A forced repeat offers the weapon again only while there is one to offer: the earlier pick while
// it can still rise, else a new one.
bool TryOutProp::ForcedWeapon() {
  if (IsCandidate(G::TempWeaponID)) return true;
  return MaxProp() >= 0;
}

TryOutType TryOutProp::Decide(float r) {
  float W = static_cast<float>(weaponWeight()) / 100;
  float P = static_cast<float>(wingmanWeight()) / 100;
  if (G::actualVenomLevelID() % 5 != 0) {
    if (MustMax) {
      // Used up even if no weapon can be offered; the wingman checks then follow.
      MustMax = false;
      if (ForcedWeapon()) return TryOutType::WeaponMax;
    }
    if (MustWingman) {
      MustWingman = false;
      return TryOutType::WingMan;
    }
    if (G::venomLevelID > maxOpenLevel && r < W) {
      WeaponMaxType();
      if (G::TempWeaponID >= 0) return TryOutType::WeaponMax;
    }
    if (G::venomLevelID <= wingmanOpenLevel) return TryOutType::None;
    // One draw serves both offers: with W and P at 0.2, 0.1 means the weapon, 0.3 the wingman and
    // 0.5 nothing. If no weapon was found, r - W is negative and the wingman steps in.
    return r - W < P ? TryOutType::WingMan : TryOutType::None;
  }
  // Every fifth level offers no weapon, and the wingman only after a failure: one for a forced
  // offer, two for a drawn one.
  if (G::levelFailCount < 1) return TryOutType::None;
  if (MustWingman) {
    MustWingman = false;
    return TryOutType::WingMan;
  }
  if (G::levelFailCount < 2) return TryOutType::None;
  if (G::venomLevelID <= wingmanOpenLevel) return TryOutType::None;
  return r - W < P ? TryOutType::WingMan : TryOutType::None;
}
