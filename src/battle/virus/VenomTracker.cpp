/*
 * Scanner events choose a target and the per-frame update turns the velocity towards it. Stay and
 * remove events set and clear one shared handle, but both are ignored until the wake timer started
 * by InitState runs out. While the handle is empty, the tracking step leaves the motion alone.
 */
#include "battle/virus/VenomTracker.h"

#include <algorithm>
#include <cmath>

#include "battle/common/Player.h"
#include "battle/virus/VenomScanner.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

using G = GameGlobalData;

bool VenomTracker::GetIsTracked() const {
  return _target.get() != nullptr;
}

void VenomTracker::Awake() {
  VenomCommon::Awake();
  // A zero id means not subscribed, so a repeated Awake adds no second pair of listeners.
  if (Scanner && _stayListener == 0) {
    _stayListener = Scanner->EventOnTargetStay.AddListener([this](engine::Object& o) { OnPlayerStay(o); });
    _removeListener =
        Scanner->EventOnRemoveTarget.AddListener([this](engine::Object& o) { OnPlayerRemove(o); });
  }
}

void VenomTracker::OnDestroy() {
  VenomCommon::OnDestroy();
  if (Scanner) {
    Scanner->EventOnTargetStay.RemoveListener(_stayListener);
    Scanner->EventOnRemoveTarget.RemoveListener(_removeListener);
  }
  _stayListener = _removeListener = 0;
}

void VenomTracker::InitState(const BallVO& vo) {
  VenomCommon::InitState(vo);
  _target.reset();
  _isPauseTracking = true;
  _wakeTimer = 1;
}

void VenomTracker::OnPlayerStay(engine::Object& o) {
  // The first plane found is kept until it leaves; later stay events do not replace it.
  if (_isPauseTracking || _target.get()) return;
  if (auto* p = o.GetComponent<Player>()) _target = p->handle<Player>();
}

void VenomTracker::OnPlayerRemove(engine::Object& o) {
  if (_isPauseTracking || !o.GetComponent<Player>()) return;
  _target.reset();
}

void VenomTracker::Update() {
  VenomCommon::Update();
  if (!object().activeInHierarchy()) return;
  float dt = engine::Runtime::Current().time().deltaTime();
  if (Scanner && _circleCollider2D) {
    float r = ScanSmallestRadius * _circleCollider2D->radius();
    if (Scanner->Radius != r) Scanner->Radius = r;
  }
  if (_isPaused || _isDie) return;
  // -1 marks the timer as spent, so the wake-up happens once per InitState.
  if (_wakeTimer >= 0) {
    _wakeTimer -= dt;
    if (_wakeTimer <= 0) {
      _wakeTimer = -1;
      _isPauseTracking = false;
    }
  }
  Player* target = _target.get();
  if (!target || G::GameState != ::GameState::Gaming) return;
  float s = glm::length(_moveSpeed);
  glm::vec2 d = glm::vec2(target->transform().position() - transform().position());
  // Normalising a zero-length vector would put NaN into the speeds.
  if (glm::length(d) <= 0) return;
  glm::vec3 want(glm::normalize(d) * s, 0.0f);
  // Closes part of the gap each frame: at dt 0.02, k is 0.1, a tenth. The cap at 1 stops a frame
  // longer than 0.2 s from overshooting.
  float k = std::min(5.0f * dt, 1.0f);
  _curMoveSpeed += (want - _curMoveSpeed) * k;
  _originMoveSpeed += (want - _originMoveSpeed) * k;
}
