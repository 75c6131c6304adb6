/*
 * Runs a pickup from its show to its return to the pool: OnShow frees and kicks the body, OnUpdate
 * moves it and checks the loss line, and OnRecycle parks it. The body's kinematic flag doubles as
 * the caught state, set by the magnet trigger and read by the pull and the wall bounce. Pausing
 * also sets that flag, so OnPause saves it for OnResume to restore.
 */
#include "battle/cubes/GameItem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "battle/common/LayerOrder.h"
#include "battle/common/PlayerManager.h"
#include "core/base/Condition.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/time/Random.h"

using G = GameGlobalData;

void GameItem::OnAwake() {
  TakeLayerOrder(object());
  if (!sprRenderer) return;
  const engine::Sprite& s = sprRenderer->sprite();
  glm::vec3 scale = sprRenderer->transform().lossyScale();
  // Falls back to 100 pixels per unit; the absolute scale below keeps a mirrored sprite's size
  // positive, so 64 pixels at scale -1 measure 0.64.
  float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.0f;
  wide = s.size.x / ppu * std::abs(scale.x);
  height = s.size.y / ppu * std::abs(scale.y);
}

void GameItem::OnStart() {
  // Lies half a sprite below the bottom edge, so the pickup is fully out of view: height 1 and
  // half screen 10 give -10.5.
  _border = -height * 0.5f - UIViewManager::Instance().screenHeightHalf();
}

void GameItem::OnShow(const GameItemArg& arg) {
  object().SetActive(true);
  // A body still kinematic from its last life would count as caught and be pulled at once.
  if (rigidbodyItem) rigidbodyItem->SetKinematicWithVelocityZero(false);
  transform().SetPosition({arg.pos.x, arg.pos.y, 0.0f});
  // Comes before the kick, so an angle changed by the payload already applies to it.
  ReadPayload(arg);
  AddForceRandom(angle, angle + 40);
}

void GameItem::OnUpdate(float time) {
  if (isRecycled) return;
  UpdateOwn(time);
  UpdateMagnet(time);
  if (transform().localPosition.y <= _border) OnRecycle();
}

void GameItem::OnPause() {
  if (!rigidbodyItem) return;
  _isKinematic = rigidbodyItem->isKinematic();
  // A kinematic body still moves by its velocity, so the freeze keeps the velocity aside.
  _pausedVelocity = rigidbodyItem->velocity();
  rigidbodyItem->SetKinematicWithVelocityZero(true);
}

void GameItem::OnResume() {
  if (!rigidbodyItem) return;
  rigidbodyItem->SetKinematic(_isKinematic);
  rigidbodyItem->SetVelocity(_pausedVelocity);
  _pausedVelocity = glm::vec2(0.0f);
}

void GameItem::OnRecycle() {
  transform().localPosition = kParkedPos;
  object().SetActive(false);
  ResetOnRecycle();
  ReturnToPool();
}

void GameItem::AddForceRandom(float minAngle, float maxAngle) {
  if (engine::Runtime::Current().random().Range(0, 100) >= 50)
    AddForce(minAngle, maxAngle);
  else
    AddForce(-maxAngle, -minAngle);
}

void GameItem::AddForce(float minAngle, float maxAngle) {
  // The wall bounce to the right gives its range downwards (-angle, -angle - 40).
  float lo = std::min(minAngle, maxAngle), hi = std::max(minAngle, maxAngle);
  float a = glm::radians(engine::Runtime::Current().random().Range(lo, hi));
  // At 60 degrees this is about (-0.87, 0.5), up and left; at -60 it is (0.87, 0.5).
  glm::vec2 dir{-std::sin(a), std::cos(a)};
  if (rigidbodyItem) rigidbodyItem->AddForce(dir * KickForce());
}

bool GameItem::isCaught() const {
  return rigidbodyItem && rigidbodyItem->isKinematic();
}

void GameItem::UpdateMagnet(float time) {
  if (!isCaught()) return;
  if (G::isDie) {
    // With the plane dead the pickup is let go, and the body falls again.
    rigidbodyItem->SetKinematic(false);
    return;
  }
  Pull(time);
}

void GameItem::Pull(float time) {
  MoveTowardsPlane(time * Condition::MAGNET_VELOCITY);
}

void GameItem::MoveTowardsPlane(float step) {
  engine::Transform* leader = PlayerManager::Instance().GetLeader();
  if (!leader) return;
  glm::vec3& pos = transform().localPosition;
  glm::vec2 to = glm::vec2(leader->localPosition) - glm::vec2(pos);
  float distance = glm::length(to);
  // The first case also covers a distance of 0, which would otherwise be divided by.
  glm::vec2 next =
      distance <= step ? glm::vec2(leader->localPosition) : glm::vec2(pos) + to / distance * step;
  pos.x = next.x;
  pos.y = next.y;
}

void GameItem::OnTriggerEnter2D(engine::Collider2D& other) {
  if (GameDataHelper::Instance().IsCanGetItem()) {
    if (other.CompareTag("Plane")) {
      TriggerPlane(other);
    } else if (other.CompareTag("Magnet")) {
      if (rigidbodyItem) rigidbodyItem->SetKinematicWithVelocityZero(true);
    }
  }
  // Stands outside the collection check, so pickups bounce even while they cannot be taken; a
  // caught one ignores walls on its way to the plane.
  if (other.CompareTag("Wall") && rigidbodyItem && !rigidbodyItem->isKinematic()) {
    // Stops the body first, so the speed it hit the wall with does not mix with the new kick.
    rigidbodyItem->SetVelocity(glm::vec2(0.0f));
    if (transform().localPosition.x > 0)
      AddForce(angle, angle + 40);
    else
      AddForce(-angle, -angle - 40);
  }
}
