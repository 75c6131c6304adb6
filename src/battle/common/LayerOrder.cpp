#include "battle/common/LayerOrder.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/sprite/SpriteRenderer.h"

void TakeLayerOrder(engine::Object& obj) {
  engine::Object* layer = obj.parent();
  if (!layer) return;
  int depth = static_cast<int>(std::trunc(layer->transform().localPosition.z));
  if (depth == 0) return;
  for (auto* r : obj.GetComponentsInChildren<engine::SpriteRenderer>(true))
    r->SetSortingOrder(r->sortingOrder() + depth);
}
