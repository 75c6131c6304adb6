/*
 * Caches a virus's transform, body and bomb effect once at creation, and provides the plain death,
 * which sets the dead flag before the object goes inactive.
 */
#include "battle/virus/BarrierBase.h"

#include "battle/common/EffectManager.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

void BarrierBase::AwakeInit() {
  _tran = &transform();
  _rig2D = object().GetComponent<engine::Body2D>();
  _effBombAction = EffectManager::Instance().GetEffAction(1);
}

void BarrierBase::SetParent(engine::Transform& parent) {
  transform().SetParent(&parent.object(), false);
}

void BarrierBase::Dying() {
  _isDie = true;
  object().SetActive(false);
}
