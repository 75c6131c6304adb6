#pragma once
// The wall cells that hold a pickup instead of a cube: they scroll with the wall, nothing can shoot
// or blast them, and the plane that touches one is granted its pickup at once (a pickup taken from
// its pool and collected directly, never shown). Touched by the plane's magnet field while the plane
// lives, a cell leaves the wall and flies to the plane at 10 units a second, and drops back to
// scrolling if the plane dies.
#include <string>

#include "battle/cubes/CubeObject.h"

class SpriteAnimation;
namespace engine {
class SpriteRenderer;
}

class PickupCell : public CubeObject {
 public:
  static constexpr float kPullSpeed = 10;

  engine::SpriteRenderer* sprRenderer = nullptr;

  void OnInit(const CubeArg& data) override;
  void OnUpdate(float time) override;
  // Nothing destroys a cell.
  void Hit(float) override {}
  void OnTrigger(engine::Collider2D& col) override;
  bool isMagnet() const { return _isMagnet; }

 protected:
  void OnAwake() override;
  void OnStart() override;
  // Takes the kind's pickup and collects it on the plane.
  virtual void Grant() = 0;
  // After the cell moved this update.
  virtual void AfterMove() {}
  void Pull(float time);

  float _border = -1e9f;
  bool _isMagnet = false;
};

// A power-up cell: the pickup T with the Item id `Id`, collected for that Item row's Time.
template <class T, int Id>
class PowerUpCell : public PickupCell {
 protected:
  void Grant() override;
};

class ShieldItem;
class SuperItem;
class DoubleAtkItem;
class MagnetItem;

class ItemDiamondCube : public PickupCell {
 public:
  static constexpr const char* kTypeName = "ItemDiamondCube";
  std::string TypeName() const override { return kTypeName; }

 protected:
  void Grant() override;
};

class ItemGoldCube : public PickupCell {
 public:
  static constexpr const char* kTypeName = "ItemGoldCube";
  std::string TypeName() const override { return kTypeName; }
  SpriteAnimation* sprAnim = nullptr;
  void OnReuse() override;

 protected:
  void Grant() override;
  void AfterMove() override;
};

class ItemDoubleAtkCube : public PowerUpCell<DoubleAtkItem, 5> {
 public:
  static constexpr const char* kTypeName = "ItemDoubleAtkCube";
  std::string TypeName() const override { return kTypeName; }
};

class ItemMagnetCube : public PowerUpCell<MagnetItem, 6> {
 public:
  static constexpr const char* kTypeName = "ItemMagnetCube";
  std::string TypeName() const override { return kTypeName; }
};

class ItemShieldCube : public PowerUpCell<ShieldItem, 7> {
 public:
  static constexpr const char* kTypeName = "ItemShieldCube";
  std::string TypeName() const override { return kTypeName; }
};

class ItemSuperCube : public PowerUpCell<SuperItem, 8> {
 public:
  static constexpr const char* kTypeName = "ItemSuperCube";
  std::string TypeName() const override { return kTypeName; }
};
