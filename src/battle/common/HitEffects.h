#pragma once
// The eight hit and blast effect actions. (Seam: the kinds only; their pools and pictures arrive
// with the battle machinery.)
class EffAction {
 public:
  virtual ~EffAction() = default;
};

class BombEffect : public EffAction {};
class HitMainEffect : public EffAction {};
class HitWeaponFireEffect : public EffAction {};
class HitWeaponLaserEffect : public EffAction {};
class HitWeaponRocketEffect : public EffAction {};
class HitWeaponThunderEffect : public EffAction {};
class BossBombEffect : public EffAction {};
class ThroughEffect : public EffAction {};
