#pragma once
// What fires on the player's side (the plane, its side weapons, the wingman): a behaviour that holds
// one firing pattern, its muzzle (the child "ShooterPos") and every sprite renderer below it.
#include <memory>
#include <vector>

#include "battle/common/Shooter.h"
#include "battle/common/ShooterVO.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class SpriteRenderer;
class Transform;
}  // namespace engine

class RoleBase : public engine::Behaviour {
 public:
  // The muzzle flash, set on the template.
  engine::Object* objFire = nullptr;

  // Named after the record, under `parent` at its origin, unrotated and unscaled.
  virtual void Init(const PlayerVO& vo, engine::Transform* parent);
  // Reconfigures the pattern in place, or (no pattern yet, or `isChange`) builds a new one that
  // replaces it; a Constant record leaves none.
  virtual void SetShooter(const ShooterVO& vo, bool isChange);
  virtual void SetShooting(bool isShooting) {}
  // Under `parent` keeping its world place; `orderInLayer` (the parent's depth when negative) is
  // added to every renderer's sorting order, accumulating over calls.
  virtual void SetParent(engine::Transform* parent, int orderInLayer);

  engine::Transform& tran() const { return *_tran; }
  Shooter* shooter() const { return _shooter.get(); }
  engine::Transform* shooterTran() const { return _shooterTran; }

 protected:
  // Each kind calls this when its object is made.
  void InitAwake();

  engine::Transform* _tran = nullptr;
  std::unique_ptr<Shooter> _shooter;
  engine::Transform* _shooterTran = nullptr;
  std::vector<engine::SpriteRenderer*> _renderers;
};
