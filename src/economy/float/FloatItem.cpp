/*
 * Flies an icon in two chained tweens and then retires it. Both launch overloads end in the same
 * leg routine and differ in start point, speed and callback. Landing runs the callback first and
 * the cleanup second, which kills the tweens, hides the icon and ends in the recycle hook.
 */
#include "economy/float/FloatItem.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

void BaseItem::Clean() {
  object().SetActive(false);
}

void FloatItem::Clean() {
  engine::TweenManager::Current().Kill(object());
  object().SetActive(false);
  OnRecycle();
}

glm::vec2 FloatItem::Direction(float angle) {
  float a = glm::radians(angle);
  // 0 degrees gives (0, 1) and 90 gives (-1, 0), so angles grow counter-clockwise from up.
  return {-std::sin(a), std::cos(a)};
}

void FloatItem::Moving(float angle, const FloatItemArg& arg) {
  _tran->localPosition = {arg.start.x, arg.start.y, 0.0f};
  Legs(angle, arg.end, arg.circleRadius, arg.moveDuration, kSpeed, arg.onComplete);
}

void FloatItem::Moving(float angle, glm::vec2 target, float preMoveCircleRadius, float preMoveDuration) {
  Legs(angle, target, preMoveCircleRadius, preMoveDuration, kSpeedNoCallback, {});
}

void FloatItem::Legs(float angle, glm::vec2 target, float radius, float duration, float speed,
                     std::function<void()> landed) {
  glm::vec2 d = Direction(angle);
  glm::vec3 local = _tran->localPosition;
  glm::vec3 swing{local.x + d.x * radius, local.y + d.y * radius, 0.0f};
  auto self = handle<FloatItem>();
  engine::Tween::Move(object(), swing, duration)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self, target, speed, landed = std::move(landed)] {
        FloatItem* item = self.get();
        if (!item) return;
        glm::vec3 w = item->tran()->position();
        // Measured after the swing, so the second leg keeps its speed whatever the swing: 50 units
        // at 25 take 2 seconds.
        float distance = glm::distance(glm::vec2(w.x, w.y), target);
        engine::Tween::Move(item->object(), {target.x, target.y, 0.0f}, distance / speed)
            .OnComplete([self, landed] {
              FloatItem* it = self.get();
              // The callback does not depend on the icon still existing; only the cleanup does.
              if (landed) landed();
              if (it) it->Clean();
            });
      });
}
