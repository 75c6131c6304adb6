#include "battle/virus/VenomSlower.h"

#include "battle/common/LineSprite.h"
#include "battle/common/Player.h"
#include "battle/virus/VenomScanner.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/sprite/SpriteRenderer.h"

namespace {
int nextInstanceId = 1;
}

bool VenomSlower::holding() const {
  return _slowPlayer.get() != nullptr;
}

float VenomSlower::RadiusFor(int divideCount, float smallest) {
  if (divideCount == 1) return 3.5f;
  if (divideCount == 2) return 5.0f;
  return static_cast<float>(divideCount) * smallest;
}

void VenomSlower::Awake() {
  VenomCommon::Awake();
  _instanceId = nextInstanceId++;
  _key = "VenomSlower_" + std::to_string(_instanceId);
  if (Scanner && _listeners[0] == 0) {
    _listeners[0] = Scanner->EventOnTargetStay.AddListener([this](engine::Object& o) { OnTargetStay(o); });
    _listeners[1] =
        Scanner->EventOnRemoveTarget.AddListener([this](engine::Object& o) { OnRemoveTarget(o); });
    _listeners[2] = Scanner->EventOnProcessTarget.AddListener([this] { OnProcessTarget(); });
  }
}

void VenomSlower::OnDestroy() {
  VenomCommon::OnDestroy();
  if (Player* p = _slowPlayer.get()) p->RecoverSpeed(_key);
  _slowPlayer.reset();
  Line = nullptr;
  if (Scanner) {
    Scanner->EventOnTargetStay.RemoveListener(_listeners[0]);
    Scanner->EventOnRemoveTarget.RemoveListener(_listeners[1]);
    Scanner->EventOnProcessTarget.RemoveListener(_listeners[2]);
  }
  _listeners[0] = _listeners[1] = _listeners[2] = 0;
}

void VenomSlower::InitState(const BallVO& vo) {
  VenomCommon::InitState(vo);
  RecoverPlayerSpeed();
  if (Line) {
    if (auto* r = Line->Renderer()) r->SetEnabled(false);
    Line->object().SetActive(true);
  }
}

void VenomSlower::Update() {
  VenomCommon::Update();
  if (Scanner) Scanner->Radius = RadiusFor(_ballVO.DivideCount, _scanSmallestRadius);
}

void VenomSlower::OnTargetStay(engine::Object& o) {
  if (_isDie) return;
  if (auto* p = o.GetComponent<Player>()) _slowPlayer = p->handle<Player>();
}

void VenomSlower::OnRemoveTarget(engine::Object& o) {
  if (Player* p = _slowPlayer.get(); p && o.GetComponent<Player>() == p) RecoverPlayerSpeed();
}

void VenomSlower::OnProcessTarget() {
  Player* p = _slowPlayer.get();
  if (!p || p->PlayerDead()) return;
  p->SlowVenomDown(_key);
  if (!Line) return;
  if (auto* r = Line->Renderer()) r->SetEnabled(true);
  glm::vec3 a = transform().position(), b = p->transform().position();
  Line->SetPosition(0, {a.x, a.y, 0});
  Line->SetPosition(1, {b.x, b.y, 0});
}

void VenomSlower::RecoverPlayerSpeed() {
  Player* p = _slowPlayer.get();
  _slowPlayer.reset();
  if (!p) return;
  p->RecoverSpeed(_key);
  if (Line)
    if (auto* r = Line->Renderer()) r->SetEnabled(false);
}

void VenomSlower::OnDie() {
  RecoverPlayerSpeed();
}

void VenomSlower::Pause() {
  VenomCommon::Pause();
  if (Line) Line->object().SetActive(false);
}

void VenomSlower::Continue() {
  VenomCommon::Continue();
  if (Line) Line->object().SetActive(true);
}
