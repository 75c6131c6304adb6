/*
 * Fires the side weapons' bullets in two stages: Operation copies the values a pattern needs out
 * of the ShooterVO, and Fire later applies those copies to one bullet. Fire reads only the copies,
 * so a changed ShooterVO has no effect until Operation runs again. When Spawn returns null the
 * shot is dropped without a sound; otherwise damage and position are set before the bullet is sent
 * on its way.
 */
#include "battle/common/SideShooters.h"

#include "battle/common/BulletManager.h"
#include "battle/common/PlayerManager.h"
#include "battle/common/SideBullets.h"
#include "core/audio/AudioManager.h"
#include "engine/Runtime.h"
#include "engine/scene/Transform.h"

namespace {

// Without a shoot point the muzzle is (0, 0, 0), so callers need no null check of their own.
glm::vec3 MuzzleOf(engine::Transform* shootPoint) {
  return shootPoint ? shootPoint->position() : glm::vec3(0.0f);
}

// 0.7 above the plane; without a plane, above the pattern's own muzzle.
glm::vec3 AboveLeader(engine::Transform* shootPoint) {
  // Looked up at every shot, so the start follows the plane as it moves.
  engine::Transform* leader = PlayerManager::Instance().GetLeader();
  return (leader ? leader->position() : MuzzleOf(shootPoint)) + glm::vec3(0, 0.7f, 0);
}

}  // namespace

void ShooterGreenBall::Operation(const ShooterVO& vo) {
  _distance = vo.FireDistance;
  _atk = vo.FirePower;
  _scale = vo.FireScale;
  _buttleSpeed = vo.BulletMoveSpeed;
  _dir = vo.Dir;
}

void ShooterGreenBall::Fire() {
  auto* ball =
      BulletManager::Instance().Spawn<GreenBallBullet>(BulletType::GreenBall, GreenBallBullet::kPath);
  if (!ball) return;
  // Values and position are written on every shot, because a pooled ball may still carry those of
  // its last flight.
  ball->SetProperty(_atk, _scale, _buttleSpeed);
  ball->transform().localPosition = MuzzleOf(_shootPoint);
  ball->SetMoveSpeed(_dir);
}

void ShooterAngle::Operation(const ShooterVO& vo) {
  _distance = vo.FireDistance;
  _buttleSpeed = vo.BulletMoveSpeed;
  _atk = vo.FirePower;
  _dir = vo.Dir;
  _angleMin = vo.AngleMin;
  _angleMax = vo.AngleMax;
}

void ShooterAngle::Fire() {
  auto* ball = BulletManager::Instance().Spawn<FireBallBullet>(BulletType::FireBall, FireBallBullet::kPath);
  if (!ball) return;
  ball->SetProperty(_atk, _buttleSpeed);
  ball->transform().localPosition = MuzzleOf(_shootPoint);
  // Both bounds included.
  float angle = engine::Runtime::Current().random().Range(_angleMin, _angleMax);
  // The sign of _dir picks the side: a draw of 7 gives 7 with _dir 1 and -7 with _dir -1.
  ball->SetMoveSpeed(angle * _dir);
  ball->ScaleTween();
  AudioManager::Instance().PlaySound("Sound/fu2");
}

void ShootLaser::Operation(const ShooterVO& vo) {
  _distance = vo.FireDistance;
  _atk = vo.FirePower;
  // For the beam FireScale is a width, handed to SetSize.
  _laseWide = vo.FireScale;
}

void ShootLaser::Fire() {
  auto* beam = BulletManager::Instance().Spawn<LaserBullet>(BulletType::Lase, LaserBullet::kPath);
  if (!beam) return;
  beam->SetColliderEnable(true);  // a virus may have switched off a reused beam's collider
  beam->SetProperty(_atk);
  beam->transform().localPosition = AboveLeader(_shootPoint);
  beam->SetSize(_laseWide);
  AudioManager::Instance().PlaySpeciSound("Sound/fu3");
}

void ShooterFollow::Operation(const ShooterVO& vo) {
  _atk = vo.FirePower;
  _scale = vo.FireScale;
  _buttleSpeed = vo.BulletMoveSpeed;
  _distance = vo.FireDistance;
  _dir = vo.Dir;
}

void ShooterFollow::Fire() {
  auto* rocket = BulletManager::Instance().Spawn<RockBullet>(_type, RockBullet::kPath);
  if (!rocket) return;
  rocket->SetProperty(_atk, _scale, _buttleSpeed);
  rocket->transform().localPosition = MuzzleOf(_shootPoint);
  // Comes last, once damage, speed and start position are in place.
  rocket->StartFollow(_dir);
}

void ShooterThunder::Operation(const ShooterVO& vo) {
  _distance = vo.FireDistance;
  _atk = vo.FirePower;
  _scale = vo.FireScale;
  _netScale = vo.NetScale;
}

void ShooterThunder::Fire() {
  auto* ball = BulletManager::Instance().Spawn<ThunderBullet>(_type, ThunderBullet::kPath);
  if (!ball) return;
  // The firing period goes along as the fourth value, so changing FireDistance changes the ball as
  // well as the rate.
  ball->SetProperty(_atk, _scale, _netScale, _distance);
  ball->transform().localPosition = AboveLeader(_shootPoint);
  ball->OnStart();
}
