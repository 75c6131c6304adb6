/*
 * Ties the cube, pickup-cell and blast types to the component registry under their kTypeName. Each
 * registration may read plain values from the template's JSON through Props and attach named
 * references to member pointers through Bind. The small function templates hold what several kinds
 * share; RegisterNumbered and RegisterCell hand back the builder, so a kind with more fields goes
 * on chaining.
 */
#include "battle/cubes/CubeTypes.h"

#include "battle/cubes/BombCubes.h"
#include "battle/cubes/BossCube.h"
#include "battle/cubes/BulletManagerr.h"
#include "battle/cubes/CommonCube.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/HazardCubes.h"
#include "battle/cubes/PickupCells.h"
#include "battle/cubes/StructuralCubes.h"
#include "core/widgets/SpriteAnimation.h"
#include "core/widgets/TextMesh.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/sprite/SpriteRenderer.h"

namespace {

// T must offer kTypeName and an accessible sprRenderer member; a kind without them fails to
// compile here.
template <class T>
void RegisterStructural() {
  engine::res::ComponentRegistry::Instance().Register<T>(T::kTypeName).Bind("sprRenderer", &T::sprRenderer);
}

// The numbered cube's template fields, for it and the kinds built on it.
template <class T>
auto RegisterNumbered() {
  return engine::res::ComponentRegistry::Instance()
      .Register<T>(T::kTypeName)
      .Props([](T& c, const nlohmann::json& j) {
        // Without the key the type keeps the value the object was constructed with; a value that
        // is not a number makes get throw.
        if (j.contains("cubeType")) c.type = static_cast<CommonCubeType>(j.at("cubeType").get<int>());
      })
      .Bind("sprRenderer", &T::sprRenderer)
      .Bind("sprHitLight", &T::sprHitLight)
      .Bind("txtMeshPro", &T::txtMeshPro);
}

// ItemGoldCube relies on the returned builder to add its sprAnim to the shared binding.
template <class T>
engine::res::ComponentRegistry::Builder<T> RegisterCell() {
  return engine::res::ComponentRegistry::Instance()
      .Register<T>(T::kTypeName)
      .Bind("sprRenderer", &T::sprRenderer);
}

// A blast template may name the collision layers its queries look at.
template <class T>
void RegisterBlast() {
  engine::res::ComponentRegistry::Instance()
      .Register<T>(T::kTypeName)
      .Props([](T& b, const nlohmann::json& j) {
        // The mask is read as unsigned 32-bit, so the top layer bit survives; without the key the
        // blast keeps its own default.
        if (j.contains("layerMask")) b.layerMask = j.at("layerMask").get<std::uint32_t>();
      })
      .Bind("sprRenderer", &T::sprRenderer);
}

}  // namespace

void RegisterCubeTypes() {
  auto& reg = engine::res::ComponentRegistry::Instance();
  RegisterNumbered<CommonCube>();
  RegisterNumbered<BossCube>()
      .Bind("ErrorRender", &BossCube::ErrorRender)
      .Bind("HitParent", &BossCube::HitParent);
  RegisterStructural<BorderCube>();
  RegisterStructural<ProgressCube>();
  RegisterStructural<EmptyCube>();
  RegisterStructural<EndCube>();
  // FixedCube binds sprRenderers instead of the single sprRenderer, so the structural helper does
  // not fit it.
  reg.Register<FixedCube>(FixedCube::kTypeName).Bind("sprRenderers", &FixedCube::sprRenderers);
  reg.Register<MoveCube>(MoveCube::kTypeName)
      .Props([](MoveCube& c, const nlohmann::json& j) {
        if (j.contains("dir")) c.dir = static_cast<MoveCubeDir>(j.at("dir").get<int>());
      })
      .Bind("sprRenderer", &MoveCube::sprRenderer)
      .Bind("tranArrow", &MoveCube::tranArrow);
  reg.Register<MissileCube>(MissileCube::kTypeName)
      .Props([](MissileCube& c, const nlohmann::json& j) {
        if (j.contains("missileType")) c.type = static_cast<MissileType>(j.at("missileType").get<int>());
        // The member's present value serves as the fallback: a template that gives only moveSpeed
        // changes that and leaves waitTime as constructed.
        c.waitTime = j.value("waitTime", c.waitTime);
        c.moveSpeed = j.value("moveSpeed", c.moveSpeed);
      })
      .Bind("sprRenderer", &MissileCube::sprRenderer)
      .Bind("sprMissile", &MissileCube::sprMissile);
  RegisterNumbered<BombAllCube>();
  RegisterNumbered<BombColumnCube>();
  RegisterNumbered<BombRowCube>();
  RegisterNumbered<ItemCube>();
  RegisterCell<ItemDiamondCube>();
  RegisterCell<ItemGoldCube>().Bind("sprAnim", &ItemGoldCube::sprAnim);
  RegisterCell<ItemDoubleAtkCube>();
  RegisterCell<ItemMagnetCube>();
  RegisterCell<ItemShieldCube>();
  RegisterCell<ItemSuperCube>();
  RegisterBlast<BombAllBullet>();
  RegisterBlast<BombColumnBullet>();
  RegisterBlast<BombRowBullet>();
  reg.Register<CubeManagerComponent>(CubeManagerComponent::kTypeName);
}
