#pragma once
// The gold-exchange gate: short of gold, the exchange popup opens once the player is past its
// opening level; before that the player is only told that the gold is short.
#include "core/base/Singleton.h"

class GoldExchangeManager : public Singleton<GoldExchangeManager> {
  friend Singleton<GoldExchangeManager>;

 public:
  static constexpr int opneLv = 20;

  void CheckAndShow();

 private:
  GoldExchangeManager() = default;
};
