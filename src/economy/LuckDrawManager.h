#pragma once
// The luck wheel's button: it shows past level openLv when the wheel has something to win, and its
// one free spin is offered while isFree is 1 (saved as "LuckDrawFree").
#include "core/base/Singleton.h"

class LuckDrawManager : public Singleton<LuckDrawManager> {
  friend Singleton<LuckDrawManager>;

 public:
  static constexpr const char* kFreeKey = "LuckDrawFree";
  int openLv = 10;
  int isFree = 1;

  void Init();
  void Save() const;
  void SetNotFree();
  bool CanShowBtn() const;
  bool CanShowFree() const { return CanShowBtn() && isFree == 1; }

 private:
  LuckDrawManager() = default;
};
