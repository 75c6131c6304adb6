#pragma once
// The main gun: volleys of small bullets side by side, 0.75 of a bullet's width apart and centred on
// the muzzle, at the rate of VolleyRate. ShooterSuper is the same with the fire-rate pickup's count.
#include "battle/common/Shooter.h"
#include "battle/common/VolleyRate.h"

class SmallBullet;

class ShooterChange : public Shooter {
 public:
  static constexpr float bulletMoveEndY = 13;

  void Fire() override;
  void Operation(const ShooterVO& vo) override { SetFireBulletCount(vo); }

  void SetFireBulletCount(const ShooterVO& vo);
  // The bullet at position `index` of the current volley.
  void Move(float index);
  SmallBullet* GetBullet();

  const VolleyRate& rate() const { return _rate; }
  // Bullets of the volley fired last.
  float curfireCountFrame() const { return _curfireCountFrame; }

 protected:
  void Configure(const ShooterVO& vo, float count);

  VolleyRate _rate;
  float _curfireCountFrame = 0;
  float _moveIndex = 0;
};

class ShooterSuper : public ShooterChange {
 public:
  // The count under the pickup: min(max(Speed x Bullettimes, Addfirespeed), BulletCountMax).
  static float SuperCount(float speed);
  void Operation(const ShooterVO& vo) override;
};
