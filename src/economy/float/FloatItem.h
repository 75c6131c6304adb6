#pragma once
// A pooled icon that bursts out of a point, swings outwards and flies to a counter: the first leg
// goes circleRadius along its angle (0 up, 90 left) in moveDuration with an out-quad ease, the
// second to the end at 25 units a second; then it calls the launch's callback once and goes back
// to its pool.
#include <functional>

#include "core/pool/IPoolBehaviour.h"
#include "economy/float/FloatItemArg.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class BaseItem : public engine::Behaviour {
 public:
  std::function<void(void*)> onComplete;
  engine::Transform* tran() const { return _tran; }

  virtual void OnAwake() { _tran = &transform(); }
  // Deactivates the icon.
  virtual void Clean();

  void Awake() override { OnAwake(); }

 protected:
  engine::Transform* _tran = nullptr;
};

class FloatItem : public BaseItem, public IPoolBehaviour {
 public:
  static constexpr float kSpeed = 25.0f;
  static constexpr float kSpeedNoCallback = 20.0f;

  // Stops the icon's tweens, hides it and hands it back to its pool.
  void Clean() override;
  // The two legs from arg.start, calling arg.onComplete on landing.
  virtual void Moving(float angle, const FloatItemArg& arg);
  // The two legs from where the icon is, at 20 units a second, without a landing callback.
  virtual void Moving(float angle, glm::vec2 target, float preMoveCircleRadius, float preMoveDuration);
  void OnRecycle() override {}

  // The direction of an angle in degrees: 0 up, 90 left.
  static glm::vec2 Direction(float angle);

 protected:
  void Legs(float angle, glm::vec2 target, float radius, float duration, float speed,
            std::function<void()> landed);
};
