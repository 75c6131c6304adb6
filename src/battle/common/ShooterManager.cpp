/*
 * Turns a record's Type into a concrete pattern. Each case names a class for the template
 * overload, which creates it, applies the record and then sets the shoot point. The caller owns
 * the result and has to allow for null.
 */
#include "battle/common/ShooterManager.h"

#include "battle/common/ShooterChange.h"
#include "battle/common/SideShooters.h"

std::unique_ptr<Shooter> ShooterManager::Spawn(const ShooterVO& vo, engine::Transform* parent) {
  switch (vo.Type) {
    case ShooterType::Change:
      return Spawn<ShooterChange>(vo, parent);
    case ShooterType::Super:
      return Spawn<ShooterSuper>(vo, parent);
    case ShooterType::GreenBall:
      return Spawn<ShooterGreenBall>(vo, parent);
    case ShooterType::Angle:
      return Spawn<ShooterAngle>(vo, parent);
    case ShooterType::Laser:
      return Spawn<ShootLaser>(vo, parent);
    case ShooterType::Follow:
      return Spawn<ShooterFollow>(vo, parent);
    case ShooterType::Thunder:
      return Spawn<ShooterThunder>(vo, parent);
    default:
      return nullptr;
  }
}
