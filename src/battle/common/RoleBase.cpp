/*
 * Seats a firing role in the scene and keeps its one pattern. InitAwake has to run first:
 * SetParent raises the renderers it collected, and SetShooter gives its muzzle transform to the
 * pattern it builds.
 */
#include "battle/common/RoleBase.h"

#include <cmath>

#include "battle/common/ShooterManager.h"
#include "core/base/GameUtils.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"

void RoleBase::InitAwake() {
  _tran = &transform();
  engine::Object* pos = object().FindChild("ShooterPos");
  _shooterTran = pos ? &pos->transform() : nullptr;
  _renderers = object().GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void RoleBase::Init(const PlayerVO& vo, engine::Transform* parent) {
  object().SetName(vo.name);
  SetParent(parent, -1);
  GameUtils::InitTranLocal(transform());
}

void RoleBase::SetShooter(const ShooterVO& vo, bool isChange) {
  // Operation changes values only, so a record with another Type needs isChange to switch the
  // pattern's class.
  if (_shooter && !isChange) {
    _shooter->Operation(vo);
    return;
  }
  _shooter = ShooterManager::Instance().Spawn(vo, _shooterTran);
}

void RoleBase::SetParent(engine::Transform* parent, int orderInLayer) {
  if (parent) transform().SetParent(&parent->object());
  if (orderInLayer < 0) {
    if (!parent) {
      engine::log::Error("RoleBase on " + object().Path() + ": a layer's depth needs a parent");
      return;
    }
    // Truncated towards zero: a depth of 75.9 adds 75, and -3.2 adds -3.
    orderInLayer = static_cast<int>(std::trunc(parent->localPosition.z));
  }
  for (auto* r : _renderers) r->SetSortingOrder(r->sortingOrder() + orderInLayer);
}
