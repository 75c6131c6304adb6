/*
 * Brings a helper in from below the screen and then keeps it trailing the player. Init stores the
 * player and the start point, UseThis starts a one-second fly-in, and its completion raises
 * _isUse, which hands the movement to SmoothDamp in LateUpdate.
 */
#include "battle/common/WeaponBear.h"

#include <algorithm>

#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"

void WeaponBear::Init(engine::Transform& parent, engine::Transform& player) {
  _player = &player;
  transform().SetParent(&parent.object(), false);
  // A uiHeight of 2000 puts the start at y = -15.
  _initPos = {0, -UIViewManager::Instance().uiHeight / 200 - 5};
  Reset();
}

void WeaponBear::Reset() {
  // A fly-in left running would raise _isUse after the reset.
  _flyIn.Kill();
  _flyIn = {};
  _isUse = false;
  transform().localPosition = {_initPos.x, _initPos.y, 0};
}

void WeaponBear::UseThis() {
  if (!_player) return;
  _flyIn.Kill();
  _flyIn = engine::Tween::MoveLocal(object(), _player->localPosition, 1.0f)
               .SetEase(engine::Ease::Linear)
               .OnComplete([this, h = object().handle()] {
                 if (h.get()) _isUse = true;
               });
}

glm::vec2 WeaponBear::SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime,
                                 float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x), the decay of a critically damped spring, without calling exp.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  glm::vec2 change = current - target;
  glm::vec2 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  glm::vec2 out = target + (change + temp) * e;
  // No overshoot past the target.
  if (glm::dot(target - current, out - target) > 0) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}

void WeaponBear::LateUpdate() {
  if (GameGlobalData::gameType != LevelType::Virus || !_player || !_isUse) return;
  float dt = engine::Runtime::Current().time().deltaTime();
  // SmoothDamp may divide by dt, so a paused frame must stop here.
  if (dt <= 0) return;
  glm::vec2 target = glm::vec2(_player->localPosition) + vector2;
  glm::vec2 p = SmoothDamp(glm::vec2(transform().localPosition), target, currentVelocity, speed * dt, dt);
  transform().localPosition = {p.x, p.y, 0};
}
