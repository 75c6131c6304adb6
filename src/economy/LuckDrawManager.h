#pragma once
// Least interface of the luck wheel's manager that the main screen reads, until the wheel lands:
// the wheel opens past level openLv, and its one free spin is offered while isFree is 1 (not yet
// saved or spent here).
#include "core/base/Singleton.h"
#include "data/GameGlobalData.h"

class LuckDrawManager : public Singleton<LuckDrawManager> {
  friend Singleton<LuckDrawManager>;

 public:
  int openLv = 10;
  int isFree = 1;

  bool CanShowBtn() const { return openLv < GameGlobalData::actualVenomLevelID(); }
  bool CanShowFree() const { return CanShowBtn() && isFree == 1; }

 private:
  LuckDrawManager() = default;
};
