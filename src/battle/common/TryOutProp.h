#pragma once
// Least interface of the try-out decision that the virus start asks, until it lands: no offer.
#include "core/Singleton.h"
#include "data/GameEnums.h"

class TryOutProp : public Singleton<TryOutProp> {
  friend Singleton<TryOutProp>;

 public:
  TryOutType GetCurTryOut() { return TryOutType::None; }

 private:
  TryOutProp() = default;
};
