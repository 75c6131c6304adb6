/*
 * Moves the wingman and times its fire, frame by frame. Init starts the fly-in and raises a flag
 * that keeps Update from steering; once that tween completes, Update pulls the wingman towards a
 * station worked out from the leader's position. SetShooter supplies the pattern and starts the
 * fire, and Update then counts the wait between volleys. Stop ends the fire and flies the wingman
 * out.
 */
#include "battle/common/Wingman.h"

#include "battle/common/PlayerManager.h"
#include "battle/common/ShooterManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"

void Wingman::Init(const PlayerVO&, engine::Transform* parent) {
  // The sorting offset goes on once per object: a re-spawn keeps 75 + the template's order.
  if (!_orderApplied) {
    SetParent(parent, 75);
    _orderApplied = true;
  } else if (parent) {
    transform().SetParent(&parent->object());
  }
  transform().localPosition = {InitPos.x, InitPos.y, 0};
  _speed = ApproachSpeed;
  _isCheckingIn = true;
  // The fly-out of an earlier Stop ends by deactivating the object, so it must be killed before
  // the wingman flies in again.
  _stopTweener.Kill();
  _stopTweener = {};
  engine::Tween::MoveLocal(object(), {StartPos.x, StartPos.y, 0}, CheckInTime)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([this, h = object().handle()] {
        if (h.get()) _isCheckingIn = false;
      });
  _leader = PlayerManager::Instance().GetLeader();
}

void Wingman::SetShooter(const ShooterVO& vo, bool) {
  _shooter = ShooterManager::Instance().Spawn(vo, _shooterTran);
  _waitForSeconds = _shooter ? _shooter->distance() : 0;
  SetShootingOwn(true);
}

void Wingman::SetShootingOwn(bool isPlay) {
  if (isPlay) {
    if (GameGlobalData::isDie || !object().activeInHierarchy() || isFiring) return;
    isFiring = true;
    if (objFire) objFire->SetActive(true);
    FireOnce();
    return;
  }
  if (objFire) objFire->SetActive(false);
  isFiring = false;
}

void Wingman::FireOnce() {
  // The clock restarts from zero and any time beyond the wait is dropped, so one Update fires at
  // most one volley.
  _fireElapsed = 0;
  if (!_shooter) return;
  _shooter->Fire();
  volleys += 1;
  _waitForSeconds = _shooter->distance();
}

void Wingman::Stop() {
  SetShootingOwn(false);
  _stopTweener = engine::Tween::Move(object(), {InitPos.x, InitPos.y, transform().position().z}, CheckInTime)
                     .SetEase(engine::Ease::OutQuad)
                     .OnComplete([h = object().handle()] {
                       if (engine::Object* o = h.get()) o->SetActive(false);
                     });
}

// `s` is a squared distance, hence the squared radius: with radius 1 and speed 5, s = 2 gives 5, s
// = 0.8 gives 0.05 and s = 0.5 gives 0.
float Wingman::TargetSpeed(float s, float radius, float approachSpeed) {
  float r2 = radius * radius;
  if (s > r2) return approachSpeed;
  return s > r2 * 0.5f ? approachSpeed * 0.01f : 0.0f;
}

glm::vec2 Wingman::StationPoint(glm::vec3 leader) {
  // A plane at the very centre has no direction: its station is the plane itself, never NaN.
  float len = glm::length(leader);
  // A leader at (3, 4, 0) has length 5 and direction (0.6, 0.8), so the station is (4.2, 5.6).
  glm::vec2 n = len > 1e-6f ? glm::vec2(leader / len) : glm::vec2(0);
  return glm::vec2(leader) + 2.0f * n;
}

void Wingman::Update() {
  float dt = engine::Runtime::Current().time().deltaTime();
  if (_leader && !_isCheckingIn) {
    glm::vec3 lp = _leader->localPosition;
    glm::vec2 v = glm::vec2(transform().localPosition) - glm::vec2(lp);
    _cacheSpeed = TargetSpeed(glm::dot(v, v), ApproachLeaderRadius, ApproachSpeed);
    float len = glm::length(lp);
    _normalized = len > 1e-6f ? glm::vec2(lp / len) : glm::vec2(0);
    _cachedPos = glm::vec2(lp);
    glm::vec2 station = StationPoint(lp);
    glm::vec2 own = glm::vec2(transform().localPosition);
    // At speed 5 and dt 0.02 this closes a tenth of the gap; the cap of 1 keeps a long frame from
    // overshooting the station.
    glm::vec2 p = own + (station - own) * std::min(dt * _speed, 1.0f);
    transform().localPosition = {p.x, p.y, 0};
  }
  _speed += (_cacheSpeed - _speed) * std::min(dt, 1.0f);
  if (isFiring) {
    _fireElapsed += dt;
    if (_fireElapsed >= _waitForSeconds) FireOnce();
  }
}
