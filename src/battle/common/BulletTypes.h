#pragma once
// The kinds of the player's projectiles: the key of the main pool and the variant of a main-gun
// bullet (the key of the small-bullet pool). Targets choose their reaction by them.
enum class BulletType {
  SmallBullet = 0,
  EnhancedSmallBullet = 1,
  GreenBall = 2,
  FireBall = 3,
  Lase = 4,
  Rocket = 5,
  RocketBomb = 6,
  Thunder = 7,
  ThunderBomb = 8,
  shotgun = 9,
  curve = 10,
  rebound = 11,
};

enum class SmallBulletType { small = 0, shotgun = 1, curve = 2, rebound = 3, through = 4 };
