#pragma once
// The base of every cube kind. The manager that spawned a cube ticks it; a cube that is done clears
// itself (OnClear): it is marked dirty at once, so it acts no more, and it leaves the manager's list
// on the manager's next running frame. A cube its manager made from a template (see
// CubeManager::SpawnNewCube) is hidden at once and goes back to its template's pool when it leaves
// the list; any other cube's object is destroyed at the end of the frame.
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "battle/cubes/CubeArg.h"
#include "battle/cubes/GameBaseObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {
class SpriteRenderer;
}

class CubeManager;

class CubeObject : public GameBaseObject, public engine::ContactListener2D {
 public:
  bool isDirty = false;
  // Size in world units, taken from the kind's sprite when it is made.
  float wide = 0;
  float height = 0;
  // The module of the battle it came with (1 for the first), 0 for a cube outside a module.
  int moduleIndex = 0;
  // Its row in that module (0 enters first).
  int rowIndex = 0;

  float hp() const { return _hp; }
  float wideHalf() const { return wide * 0.5f; }
  float heightHalf() const { return height * 0.5f; }

  virtual void OnInit(const CubeArg& data) = 0;
  virtual void OnUpdate(float time) = 0;
  virtual void Hit(float atk) = 0;
  virtual void OnTrigger(engine::Collider2D& col) = 0;
  // Marks the cube dirty, hides it for its pool (or destroys its object) and asks its manager to
  // drop it.
  virtual void OnClear();

  // Whether a cleared cube of the kind may go back to its template's pool; a kind that cannot be
  // set up again as fresh says no and is destroyed instead.
  virtual bool Reusable() const { return true; }
  // A pooled cube made before it is needed: whatever its first life would otherwise make on the
  // way (the digit sprites of its number) is made now.
  virtual void OnWarm() {}
  // Whether the kind releases a blast as it breaks (the bombs).
  virtual bool ReleasesBlast() const { return false; }
  // Made ready once per kind when the battle has bombs: what the kind shows when a blast breaks as
  // many of its cubes at once as a blast can.
  virtual void OnWarmForBlasts() {}
  // Taken from its pool for a new life, before the spawner's OnInit: everything a life changed that
  // OnInit does not set again goes back to how the template made it.
  virtual void OnReuse();
  // The index of the manager's pool it returns to; -1 for a cube outside the pools.
  int poolSlot() const { return _poolSlot; }
  void SetPoolSlot(int slot) { _poolSlot = slot; }
  // Its colliders, taken when it joined a pool (a reused cube renews them).
  const std::vector<engine::Collider2D*>& colliders() const { return _colliders; }
  void SetColliders(std::vector<engine::Collider2D*> colliders) { _colliders = std::move(colliders); }

  // Whether the plane's bullets can shoot it (a kind that shows hit points); the runner lists these.
  virtual bool IsTarget() const { return false; }
  // Hit points at OnInit, for the kinds that show them.
  virtual float maxHp() const { return _hp; }

  void OnTriggerEnter2D(engine::Collider2D& other) override { OnTrigger(other); }

  // Set by CubeManager::SpawnNewCube.
  void SetManager(CubeManager* mgr) { _mgr = mgr; }
  CubeManager* manager() const { return _mgr; }

  // A sprite renderer's size in world units (its sprite over its pixels per unit, times the scale).
  static glm::vec2 BoundsSize(const engine::SpriteRenderer& r);
  // Takes the cube's size from its sprite's bounds; nothing without a sprite.
  void MeasureBy(const engine::SpriteRenderer* r);
  // Where a cube of that size stands in its cell: columns from the left edge (with the 0.075 margin),
  // rows upwards from just above the top edge.
  static glm::vec3 CellPosition(int column, int row, float wide, float height, float offsetY = 0);

 protected:
  // The cube was just hidden for its pool: stop what it started that would act on it while it
  // rests (tweens, callbacks held by others).
  virtual void OnRecycle() {}

  float _hp = 0;
  CubeManager* _mgr = nullptr;
  int _poolSlot = -1;
  std::vector<engine::Collider2D*> _colliders;
};
