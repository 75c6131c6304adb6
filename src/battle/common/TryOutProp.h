#pragma once
// Before a virus battle: whether to offer, for that battle only, a side weapon at its top levels
// or the wingman, and for the weapon offer which weapon (one not fully upgraded, drawn by weights
// that favour the stronger weapons). The pick is left in GameGlobalData::TempWeaponID.
#include <array>
#include <vector>

#include "core/base/Singleton.h"
#include "data/GameEnums.h"

class TryOutProp : public Singleton<TryOutProp> {
 public:
  TryOutType CurTryOutType = TryOutType::None;
  int maxOpenLevel = 2;
  int wingmanOpenLevel = 2;
  std::vector<int> NoMaxWeapon;
  // The weapons in the order of consideration, each as its Weapon row plus one, and their weights.
  std::array<int, 5> PriorityQueue{3, 4, 5, 2, 1};
  std::array<int, 5> weight{30, 20, 10, 10, 5};
  std::array<int, 2> weaponTypeWeight{20, 50};
  std::array<int, 2> wingmanTypeWeight{20, 50};
  bool MustMax = false;
  bool MustWingman = false;
  int WeaponTryTest = 0;
  int PartnerTest = 0;

  // Start-up's call (the Weapon table is read where it is needed).
  static void Init() { Instance(); }
  // The offer before the next virus battle, drawing from the run's random source.
  static TryOutType GetCurTryOut();
  // The same with the draw `r` in [0, 1) given (tests).
  TryOutType Decide(float r);

  int weaponWeight() const;
  int wingmanWeight() const;
  void WeaponMaxType();
  // Picks a weapon below its top level on a track by the weights; -1 when there is none.
  int MaxProp();
  // The same with the draw `x` in [0, total] given.
  int MaxPropWith(float x);
  // Whether weapon row `row` is below its top level on a track (saved levels stop one below LevelMax).
  static bool IsCandidate(int row);

 private:
  friend Singleton<TryOutProp>;
  TryOutProp() = default;
  float CandidateTotal();
  bool ForcedWeapon();
};
