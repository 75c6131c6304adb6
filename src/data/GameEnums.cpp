/*
 * Maps try-outs to save keys; changing one loses flags already stored.
 */
#include "data/GameEnums.h"

const char* TryOutKey(TryOutType type) {
  switch (type) {
    case TryOutType::WeaponMax:
      return "WeaponMax";
    case TryOutType::WingMan:
      return "WingMan";
    default:
      return "None";
  }
}
