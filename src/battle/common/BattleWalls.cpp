/*
 * Finds or builds the two wall boxes under a layer, then fits them to the given field size, so
 * repeated calls refit one pair. The collision exemptions are set again on the current runtime's
 * physics at each call.
 */
#include "battle/common/BattleWalls.h"

#include "battle/common/BulletManager.h"
#include "engine/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace {

engine::Object& Wall(engine::Object& parent, const char* name, float x, float heightHalf) {
  engine::Object* wall = parent.FindChild(name);
  if (!wall) {
    wall = &engine::Object::Create(name, &parent);
    wall->tag = name;
    auto& collider = wall->AddComponent<engine::Collider2D>();
    collider.SetTag("Wall");
    collider.SetLayer(BattleWalls::kWallLayer);
  }
  // Outside the branch above, so a wall that already existed follows a changed field size too.
  wall->transform().localPosition = {x, 0.0f, 0.0f};
  // Taller than the field, so a pickup kicked above the top edge still finds its wall.
  wall->GetComponent<engine::Collider2D>()->SetBox({BattleWalls::kThickness, heightHalf * 4});
  return *wall;
}

}  // namespace

engine::Object& BattleWalls::Spawn(engine::Transform& layer, float wideHalf, float heightHalf) {
  engine::Object* walls = layer.object().FindChild(kName);
  if (!walls) walls = &engine::Object::Create(kName, &layer.object());
  walls->transform().localPosition = {0.0f, 0.0f, 0.0f};
  // Half the thickness puts the wall's inner face, not its centre, on the field's edge: with
  // wideHalf 5 the centre is at 5.5 and the box spans 5 to 6.
  float x = wideHalf + kThickness * 0.5f;
  Wall(*walls, "WallLeft", -x, heightHalf);
  Wall(*walls, "WallRight", x, heightHalf);
  auto& physics = engine::Runtime::Current().Get<engine::Physics2D>();
  physics.IgnoreLayerCollision(kWallLayer, kWallLayer);
  physics.IgnoreLayerCollision(kWallLayer, BulletManager::kBulletLayer);
  return *walls;
}
