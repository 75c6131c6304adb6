#pragma once
// The firing records: what a pattern is configured by (ShooterVO) and what a plane is made of
// (PlayerVO). Plain values, rebuilt from the tables whenever the plane or its weapons change.
#include <array>
#include <optional>
#include <string>

// Which firing pattern a record builds; Constant builds none.
enum class ShooterType {
  Constant = 0,
  Change = 1,
  Super = 2,
  GreenBall = 3,
  Angle = 4,
  Laser = 5,
  Follow = 6,
  Thunder = 7
};

// The side weapons by id: the row of the Weapon table and the index of the saved level lists.
enum class WeaponType { GreenBall = 0, FireBall = 1, Laser = 2, Rocket = 3, Thunder = 4 };

struct ShooterVO {
  float FireBulletCount = 0;  // main gun: the plane's Speed
  float FirePower = 0;
  float FireSpeedMax = 0;  // main gun: the volley period in seconds
  float BulletMoveSpeed = 0;
  float FireScale = 0;
  float NetScale = 0;
  float FireDistance = 0;  // side weapons: seconds between shots
  float FireDistanceOffset = 0;
  float Dir = 0;  // +1 for side weapon 0, -1 for side weapon 1, 0 for the main gun
  bool IsInterval = false;
  float MoveDistance = 0;
  float AngleMin = 0;
  float AngleMax = 0;
  ShooterType Type = ShooterType::Constant;
};

struct PlayerVO {
  std::string name;
  std::optional<std::array<ShooterVO, 2>> weapons;  // none when no weapon is chosen
  ShooterVO shooter;
};

namespace firing {
// The main gun's volley period for a plane Speed.
float FireSpeedMaxFor(float speed);
}  // namespace firing
