#pragma once
// The base of every cube kind. The manager that spawned a cube ticks it; a cube that is done clears
// itself (OnClear): it is marked dirty at once, so it acts no more, its object goes at the end of
// the frame, and it leaves the manager's list on the manager's next running frame.
#include <glm/glm.hpp>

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
  // Marks the cube dirty, destroys its object and asks its manager to drop it.
  virtual void OnClear();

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
  float _hp = 0;
  CubeManager* _mgr = nullptr;
};
