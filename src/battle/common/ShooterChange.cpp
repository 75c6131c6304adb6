/*
 * Fires the main gun's volleys. Operation sets the speed, damage and rate, so it comes before
 * Fire, which asks the rate for a volley size and calls Move once per bullet. _moveIndex is shared
 * between them: Fire stores the last index there and Move centres the row by it.
 */
#include "battle/common/ShooterChange.h"

#include <algorithm>

#include "battle/common/BulletManager.h"
#include "battle/common/SmallBullet.h"
#include "data/GameGlobalData.h"
#include "engine/scene/Transform.h"

void ShooterChange::Configure(const ShooterVO& vo, float count) {
  _buttleSpeed = vo.BulletMoveSpeed;
  _atk = vo.FirePower;
  _rate.Configure(count, vo.FireSpeedMax);
  _distance = _rate.distance();
}

void ShooterChange::SetFireBulletCount(const ShooterVO& vo) {
  Configure(vo, vo.FireBulletCount);
}

void ShooterChange::Fire() {
  int n = _rate.NextVolley();
  _curfireCountFrame = static_cast<float>(n);
  _moveIndex = static_cast<float>(n - 1);
  for (int k = 0; k < n; ++k) Move(static_cast<float>(k));
}

SmallBullet* ShooterChange::GetBullet() {
  return BulletManager::Instance().Spawn<SmallBullet>(SmallBulletType::small, SmallBullet::kPath);
}

void ShooterChange::Move(float index) {
  if (!_shootPoint) return;
  SmallBullet* bullet = GetBullet();
  if (!bullet) return;
  bullet->SetPropter(_atk);
  glm::vec3 muzzle = _shootPoint->position();
  auto& t = bullet->transform();
  t.localPosition = {muzzle.x, muzzle.y, 0.0f};
  t.localRotation = glm::quat(1, 0, 0, 0);
  float w = bullet->wide();
  // With w = 0.4 and three bullets _moveIndex is 2, so the offsets are -0.3, 0 and 0.3.
  float x = muzzle.x + 0.75f * w * index - 0.75f * (w / 2) * _moveIndex;
  // Read after the bullet is placed; from y = -7 at _buttleSpeed 0.2 it takes 20 / 20 = 1 second.
  float moveTime = (bulletMoveEndY - t.position().y) / (_buttleSpeed * 100);
  bullet->TweenMove({x, muzzle.y}, moveTime);
}

float ShooterSuper::SuperCount(float speed) {
  using G = GameGlobalData;
  // The cap is applied last, so it wins even over a larger Addfirespeed.
  return std::min(std::max(speed * G::Bullettimes, G::Addfirespeed), G::BulletCountMax);
}

void ShooterSuper::Operation(const ShooterVO& vo) {
  Configure(vo, SuperCount(vo.FireBulletCount));
}
