/*
 * Adds a frame animation to the flying item: both Moving overloads start it, Clean stops it, and
 * FloatItem does the rest. Without that component the item still moves, as each use tests the
 * pointer.
 */
#include "economy/float/FloatGold.h"

#include "economy/float/FloatItemMgr.h"

void FloatGold::OnAwake() {
  FloatItem::OnAwake();
  if (!sprAnim) sprAnim = object().GetComponent<engine::SpriteFrameAnimation>();
}

void FloatGold::Moving(float angle, const FloatItemArg& arg) {
  if (sprAnim) sprAnim->Play();
  FloatItem::Moving(angle, arg);
}

void FloatGold::Moving(float angle, glm::vec2 target, float preMoveCircleRadius, float preMoveDuration) {
  if (sprAnim) sprAnim->Play();
  FloatItem::Moving(angle, target, preMoveCircleRadius, preMoveDuration);
}

void FloatGold::Clean() {
  if (sprAnim) sprAnim->Stop();
  FloatItem::Clean();
}

void FloatGold::OnRecycle() {
  FloatItemMgr::Instance().Recycle<FloatGold>(*this);
}
