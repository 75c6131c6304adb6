/*
 * Sets which physics layers may meet, then builds four box colliders whose inner faces lie on the
 * screen's edges. The layer rules are applied on every call, while the boxes are made only when no
 * child named kName exists under the given layer, so existing walls keep their size.
 */
#include "battle/virus/VenomWalls.h"

#include <glm/glm.hpp>

#include "battle/virus/BarrierBase.h"
#include "core/ui/UIViewManager.h"
#include "engine/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace VenomWalls {

namespace {

constexpr float kThick = 2.0f;

void Wall(engine::Object& root, const char* tag, glm::vec2 centre, glm::vec2 size) {
  engine::Object& o = engine::Object::Create(tag, &root);
  o.transform().localPosition = glm::vec3(centre, 0.0f);
  auto& c = o.AddComponent<engine::Collider2D>();
  c.SetBox(size);
  c.SetTag(tag);
  c.SetLayer(kWallLayer);
}

}  // namespace

void Ensure(engine::Transform& layer) {
  auto& physics = engine::Runtime::Current().Get<engine::Physics2D>();
  for (int l = 0; l < 32; ++l) {
    if (l != kVenomLayer && l != kObstacleLayer) physics.IgnoreLayerCollision(kWallLayer, l);
    if (l != kVenomLayer) physics.IgnoreLayerCollision(kHandLayer, l);
    if (l != kPlaneLayer) physics.IgnoreLayerCollision(kBurstLayer, l);
  }
  physics.IgnoreLayerCollision(kVenomLayer, kVenomLayer);
  physics.IgnoreLayerCollision(kObstacleLayer, kObstacleLayer);
  if (layer.object().FindChild(kName)) return;
  UIViewManager& ui = UIViewManager::Instance();
  float w = UIViewManager::Screen_WF > 0 ? UIViewManager::Screen_WF : ui.screenWideHalf();
  float h = ui.screenHeightHalf();
  engine::Object& root = engine::Object::Create(kName, &layer.object());
  // The side walls reach h past the top and bottom, and the other two reach kThick past the sides,
  // so the corners have no gap. With w 5 and h 10, the left box is centred at x -6, covers -7 to
  // -5 and is 40 tall; the top one is 14 wide.
  float tall = 4 * h, wide = 2 * w + 2 * kThick;
  Wall(root, BarrierBase::TAG_WALLLEFT, {-w - kThick / 2, 0}, {kThick, tall});
  Wall(root, BarrierBase::TAG_WALLRIGHT, {w + kThick / 2, 0}, {kThick, tall});
  Wall(root, BarrierBase::TAG_WALLBUTTOM, {0, -h - kThick / 2}, {wide, kThick});
  Wall(root, BarrierBase::TAG_WALLTOP, {0, h + kThick / 2}, {wide, kThick});
}

}  // namespace VenomWalls
