/*
 * Moves a pooled bullet between play and its parking place while keeping its last position
 * readable.
 */
#include "battle/common/Bullet.h"

#include <cmath>

#include "core/base/Condition.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"

void Bullet::AwakeInit() {
  _tran = &transform();
  _renderers = object().GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void Bullet::Init() {
  isDirty = false;
  stayPos = transform().localPosition;
}

void Bullet::Clean() {
  auto& t = transform();
  // Taken before the move: a target that reads stayPos after this call still gets the point of
  // impact, until the next LateUpdate overwrites it.
  stayPos = t.localPosition;
  t.localPosition = glm::vec3(Condition::GAME_ITEM_HIDE_POS, 0.0f);
  isDirty = true;
}

void Bullet::SetParent(engine::Transform& parent) {
  transform().SetParent(&parent.object());
  int depth = static_cast<int>(std::trunc(parent.localPosition.z));
  for (auto* r : _renderers) r->SetSortingOrder(r->sortingOrder() + depth);
}

void Bullet::LateUpdate() {
  stayPos = transform().localPosition;
}
