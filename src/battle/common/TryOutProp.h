#pragma once
// The weapon try-out. (Seam: start-up sets it up; the decision arrives with the battle machinery.)
#include "data/GameEnums.h"

class TryOutProp {
 public:
  static void Init() {}
  // The offer before a virus battle: none until the decision lands.
  static TryOutType GetCurTryOut() { return TryOutType::None; }
};
