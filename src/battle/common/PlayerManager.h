#pragma once
// Least interface of the player's plane manager that the virus start calls, until the plane lands:
// the touch switch and the weapon mount's fly-in, which do nothing without a plane.
#include "core/Singleton.h"

class PlayerManager : public Singleton<PlayerManager> {
  friend Singleton<PlayerManager>;

 public:
  void SetTouchState(bool) {}
  void UseWeaponSlip() {}

 private:
  PlayerManager() = default;
};
