#pragma once
// The player's bullets. (Seam: nothing is fired yet, so there is nothing to return.)
#include "core/base/Singleton.h"

class BulletManager : public Singleton<BulletManager> {
 public:
  void Clean() {}

 private:
  friend Singleton<BulletManager>;
  BulletManager() = default;
};
