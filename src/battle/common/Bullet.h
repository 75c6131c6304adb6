#pragma once
// A projectile of the player's side, or a blast one leaves behind. Bullets live in BulletManager's
// pools for the whole run: a spent bullet parks far off screen and is marked free (isDirty), never
// deactivated, so reuse costs no allocation.
//
// What a target reads and calls: isDirty (ignore a free bullet), type and CurSmallBulletType (how to
// react), stayPos (point of impact), atk (damage), then OnTriggerLogic, PlaySound, SetNomalDir and
// SetColliderEnable.
#include <glm/glm.hpp>
#include <vector>

#include "battle/common/BulletTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class Bullet : public engine::Behaviour {
 public:
  bool isDirty = false;
  BulletType type = BulletType::SmallBullet;
  glm::vec3 stayPos{0.0f};
  SmallBulletType CurSmallBulletType = SmallBulletType::small;

  // In play again: not free, and stayPos where it stands.
  virtual void Init();
  // After a target has taken its hit.
  virtual void OnTriggerLogic(float value) {}
  // Parks the bullet at the hide position and frees it.
  virtual void Clean();
  // Under `parent`, with the parent's depth added to every renderer's sorting order (once per call).
  virtual void SetParent(engine::Transform& parent);
  virtual void PlaySound() {}
  virtual void SetColliderEnable(bool isEnable) {}
  virtual void SetNomalDir(glm::vec2 pos) {}

  float atk() const { return _atk; }
  engine::Transform& tran() const { return *_tran; }
  const std::vector<engine::SpriteRenderer*>& renderers() const { return _renderers; }

  void LateUpdate() override;

 protected:
  // Each kind calls this when its object is made.
  void AwakeInit();

  engine::Transform* _tran = nullptr;
  float _atk = 0;
  float _speed = 0;
  glm::vec3 _curMoveSpeed{0.0f};
  std::vector<engine::SpriteRenderer*> _renderers;
};
