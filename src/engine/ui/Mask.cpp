/*
 * Decides which shape a mask clips to.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Mask::ShapeContains(glm::vec2 local) const {
  for (auto* g : object().GetComponents<Graphic>())
    if (g->IsActiveAndEnabled()) return g->DrawsAt(local);
  auto* r = object().GetComponent<RectTransform>();
  return r && r->rect().Contains(local);
}

}  // namespace engine
