#pragma once
// The side weapons' patterns: each Fire takes one bullet of its kind from the pool, configures it,
// places it and starts it. The weapon that owns the pattern runs the timer (period FireDistance).
#include "battle/common/BulletTypes.h"
#include "battle/common/Shooter.h"

class ShooterGreenBall : public Shooter {
 public:
  void Fire() override;
  void Operation(const ShooterVO& vo) override;

 private:
  float _scale = 0;
};

// Fire balls turned by a random angle between the bounds, mirrored by the side.
class ShooterAngle : public Shooter {
 public:
  void Fire() override;
  void Operation(const ShooterVO& vo) override;

 private:
  float _angleMin = 0;
  float _angleMax = 0;
};

// The beam starts 0.7 above the plane, wherever its weapon is mounted.
class ShootLaser : public Shooter {
 public:
  void Fire() override;
  void Operation(const ShooterVO& vo) override;

 private:
  float _laseWide = 0;
};

class ShooterFollow : public Shooter {
 public:
  void Fire() override;
  void Operation(const ShooterVO& vo) override;

 private:
  BulletType _type = BulletType::Rocket;
  float _scale = 0;
};

// The thunder ball starts 0.7 above the plane; its speed is the pattern's period value.
class ShooterThunder : public Shooter {
 public:
  void Fire() override;
  void Operation(const ShooterVO& vo) override;

 private:
  float _scale = 0;
  float _netScale = 0;
  BulletType _type = BulletType::Thunder;
};
