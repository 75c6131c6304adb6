#include "battle/common/LayerOrder.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/sprite/SpriteRenderer.h"

namespace {

// Every sprite renderer at and below `o`, inactive ones included, depth first; walked in place
// rather than gathered into a list, as a pooled pickup does this on its first show in play.
void Shift(const engine::Object& o, int depth) {
  for (const auto& c : o.components())
    if (auto* r = dynamic_cast<engine::SpriteRenderer*>(c.get()); r && !c->IsDestroyed())
      r->SetSortingOrder(r->sortingOrder() + depth);
  for (const auto& child : o.children()) Shift(*child, depth);
}

}  // namespace

void TakeLayerOrder(engine::Object& obj) {
  engine::Object* layer = obj.parent();
  if (!layer) return;
  int depth = static_cast<int>(std::trunc(layer->transform().localPosition.z));
  if (depth == 0) return;
  Shift(obj, depth);
}
