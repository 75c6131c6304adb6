#include "battle/virus/VenomHealer.h"

#include <cmath>

#include "battle/common/LineSprite.h"
#include "battle/virus/VenomScanner.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/sprite/SpriteRenderer.h"

void HealerModule::Start(VenomHealer& master, VenomCommon& target, LineSprite* line, float rating) {
  HealPeriod = 0.5f;
  HealFactor = master.GetIsPause() ? 0.0f : 1.0f;
  HealRating = rating;
  Master = &master;
  _target = target.handle<VenomCommon>();
  _active = true;
  _targetLife = target.life();
  _healTimer = HealPeriod;
  _lineRenderer = line;
  if (_lineRenderer) {
    _lineRenderer->object().SetActive(true);
    if (auto* r = _lineRenderer->Renderer()) r->SetEnabled(true);
  }
  UpdateLinePos();
}

bool HealerModule::GetIsTargetValid() const {
  VenomCommon* t = Target();
  return t && t->life() == _targetLife && t->object().activeInHierarchy();
}

bool HealerModule::GetIsTargetFullHitCount() const {
  VenomCommon* t = Target();
  return t && t->ballVO().HitCount <= t->hitCount();
}

bool HealerModule::GetIsTargetDie() const {
  return !GetIsTargetValid() || Target()->GetIsDie();
}

void HealerModule::UpdateLinePos() {
  VenomCommon* t = Target();
  if (!_lineRenderer || !Master || !t) return;
  glm::vec3 a = Master->transform().position(), b = t->transform().position();
  _lineRenderer->SetPosition(0, {a.x, a.y, 0});
  _lineRenderer->SetPosition(1, {b.x, b.y, 0});
  if (auto* r = _lineRenderer->Renderer()) r->SetColor(Master->GetCurrentColor());
}

void HealerModule::Update(float dt) {
  UpdateLinePos();
  if (_healTimer <= 0) {
    Heal();
    _healTimer = HealPeriod;
  } else {
    _healTimer -= dt;
  }
}

void HealerModule::Heal() {
  if (std::fabs(HealRating * HealFactor) < 1e-6f || !GetIsTargetValid()) return;
  Target()->AddHPRating(HealRating);
}

void HealerModule::Destroy() {
  if (_lineRenderer && _active) _lineRenderer->object().SetActive(false);
  Master = nullptr;
  _target.reset();
  _active = false;
}

void VenomHealer::Awake() {
  VenomCommon::Awake();
  for (auto* l : LineTrans)
    if (l) l->object().SetActive(false);
  if (Scanner && _listeners[0] == 0) {
    _listeners[0] = Scanner->EventOnTargetStay.AddListener([this](engine::Object& o) { OnTargetStay(o); });
    _listeners[1] =
        Scanner->EventOnRemoveTarget.AddListener([this](engine::Object& o) { OnRemoveTarget(o); });
    _listeners[2] = Scanner->EventOnProcessTarget.AddListener([this] { StartHealing(); });
  }
}

void VenomHealer::OnDestroy() {
  VenomCommon::OnDestroy();
  if (Scanner) {
    Scanner->EventOnTargetStay.RemoveListener(_listeners[0]);
    Scanner->EventOnRemoveTarget.RemoveListener(_listeners[1]);
    Scanner->EventOnProcessTarget.RemoveListener(_listeners[2]);
  }
  _listeners[0] = _listeners[1] = _listeners[2] = 0;
  // The line objects go with this one; nothing of them is touched any more.
  LineTrans.clear();
  for (auto& m : _healerModules) m = HealerModule();
}

void VenomHealer::InitState(const BallVO& vo) {
  VenomCommon::InitState(vo);
  ClearHealerModules();
}

void VenomHealer::OnDie() {
  ClearHealerModules();
}

void VenomHealer::ClearHealerModules() {
  for (auto& m : _healerModules) m.Destroy();
}

int VenomHealer::lineCount() const {
  int n = 0;
  for (const auto& m : _healerModules) n += m.active();
  return n;
}

void VenomHealer::OnTargetStay(engine::Object& o) {
  if (_isDie) return;
  auto* target = o.GetComponent<VenomCommon>();
  if (!target || dynamic_cast<VenomHealer*>(target)) return;
  if (target->GetIsFullHitCount() || target->GetIsDie()) return;
  HealerModule* free = nullptr;
  for (std::size_t i = 0; i < _healerModules.size(); ++i) {
    HealerModule& m = _healerModules[i];
    if (m.active() && m.Target() == target && m.GetIsTargetValid()) return;
    if (!m.active() && !free && i < LineTrans.size()) free = &m;
  }
  if (!free) return;
  free->Start(*this, *target, LineTrans[static_cast<std::size_t>(free - _healerModules.data())], 0.02f);
}

void VenomHealer::OnRemoveTarget(engine::Object& o) {
  auto* target = o.GetComponent<VenomCommon>();
  if (!target) return;
  for (auto& m : _healerModules)
    if (m.active() && m.Target() == target) RemoveTargetHealer(m);
}

void VenomHealer::StartHealing() {
  for (std::size_t i = _healerModules.size(); i-- > 0;) {
    HealerModule& m = _healerModules[i];
    if (m.active() && (m.GetIsTargetDie() || m.GetIsTargetFullHitCount())) RemoveTargetHealer(m);
  }
  float dt = engine::Runtime::Current().time().deltaTime();
  for (auto& m : _healerModules)
    if (m.active()) m.Update(dt);
}

void VenomHealer::Pause() {
  VenomCommon::Pause();
  for (auto& m : _healerModules) m.HealFactor = 0;
}

void VenomHealer::Continue() {
  VenomCommon::Continue();
  for (auto& m : _healerModules) m.HealFactor = 1;
}
