/*
 * Copies the mask rectangle's corners into the sprite materials once, at start; a rectangle moved
 * later does not update them.
 */
#include "core/widgets/ParticleSystemMask.h"

#include "engine/sprite/SpriteRenderer.h"

void ParticleSystemMask::Start() {
  if (!_maskRectTran) return;
  auto corners = _maskRectTran->GetWorldCorners();
  // Two opposite corners describe an upright box, so a rotation of the rectangle is not carried
  // over.
  glm::vec3 min = corners[0], max = corners[2];
  for (auto* venom : _venoms) {
    if (!venom) continue;
    for (auto* r : venom->GetComponentsInChildren<engine::SpriteRenderer>()) {
      r->SetMaterialFloat("_MinX", min.x);
      r->SetMaterialFloat("_MinY", min.y);
      r->SetMaterialFloat("_MaxX", max.x);
      r->SetMaterialFloat("_MaxY", max.y);
    }
  }
}
