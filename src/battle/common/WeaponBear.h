#pragma once
// The mount that carries the two side weapons in the virus battle: parked below the screen, flown in
// to the plane when the battle starts, then trailing the plane with a short spring-like lag.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class WeaponBear : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "WeaponBear";
  // The sockets of side weapon 0 and 1, set on the template.
  std::vector<engine::Object*> weaponParents;

  glm::vec2 vector2{0, -0.45f};
  float speed = 5;
  float maxSpeed = 6;

  void Init(engine::Transform& parent, engine::Transform& player);
  // Parks the mount; a fly-in still running is killed, so it cannot arrive afterwards.
  void Reset();
  void UseThis();
  void LateUpdate() override;

  bool isUse() const { return _isUse; }
  glm::vec2 InitPos() const { return _initPos; }

  // One critically damped step towards `target` with the smoothing time `smoothTime` (no speed limit).
  static glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime,
                              float dt);

 private:
  engine::Transform* _player = nullptr;
  glm::vec2 _initPos{0};
  bool _isUse = false;
  glm::vec2 currentVelocity{1, 1};
  engine::Tween _flyIn;
};
