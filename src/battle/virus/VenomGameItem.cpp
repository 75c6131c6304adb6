#include "battle/virus/VenomGameItem.h"

#include <cmath>

#include "core/base/Condition.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteRenderer.h"

void VenomGameItem::AwakeInit() {
  _isDirty = false;
  _tran = &transform();
  _renderers = object().GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void VenomGameItem::SetParent(engine::Transform& parent) {
  if (transform().parent() == &parent.object()) return;
  transform().SetParent(&parent.object());
  if (_renderers.empty()) return;
  int order = _renderers.front()->sortingOrder() + static_cast<int>(std::trunc(parent.localPosition.z));
  for (auto* r : _renderers) r->SetSortingOrder(order);
}

void VenomGameItem::Clean() {
  _isDirty = true;
  transform().localPosition = glm::vec3(Condition::GAME_ITEM_HIDE_POS, 0.0f);
}

void VenomGameItem::Dispose() {
  if (!object().IsPendingDestroy()) object().scene().Destroy(object());
}
