#include "battle/virus/VenomTeamer.h"

#include <algorithm>

#include "battle/virus/VenomCopy.h"
#include "battle/virus/VenomObstacle.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

VenomTeamerCaptured* VenomTeamerCaptured::Of(const engine::Object& o) {
  for (auto* c : o.GetComponents<VenomTeamerCaptured>())
    if (!c->ended()) return c;
  return nullptr;
}

void VenomTeamerCaptured::Awake() {
  _capturedVenom = object().GetComponent<VenomCommon>();
}

void VenomTeamerCaptured::Init(VenomTeamerHand& hand, VenomTeamer& teamer) {
  if (!_capturedVenom) _capturedVenom = object().GetComponent<VenomCommon>();
  float r = 0;
  if (auto* c = object().GetComponent<engine::Collider2D>()) r = c->radius();
  float holder = 1;
  if (engine::Object* p = teamer.GetParent()) holder = p->transform().localScale.y;
  if (holder == 0) holder = 1;
  radiusScale = 2 * r / holder + offsetHandler;
  _hand = hand.handle<VenomTeamerHand>();
  if (hand.BindPos) hand.BindPos->transform().localPosition = glm::vec3(0, -radiusScale, 0);
}

void VenomTeamerCaptured::Update() {
  if (_ended || !_capturedVenom) return;
  if (_first) {
    _capturedVenom->IgnoreWallCollision(true);
    _first = false;
  }
  VenomTeamerHand* hand = _hand.get();
  if (hand && hand->BindPos) {
    glm::vec3 p = hand->BindPos->transform().position();
    glm::vec3 own = _capturedVenom->transform().position();
    _capturedVenom->transform().SetPosition({p.x, p.y, own.z});
  }
}

void VenomTeamerCaptured::End() {
  if (_ended) return;
  _ended = true;
  _hand.reset();
  if (_capturedVenom) _capturedVenom->IgnoreWallCollision(false);
  if (!IsDestroyed()) object().scene().Destroy(*this);
}

bool VenomTeamerHand::CanTake(int ownerDivideCount, const VenomCommon& v) {
  if (VenomTeamerCaptured::Of(v.object())) return false;
  if (dynamic_cast<const VenomObstacle*>(&v)) return false;
  if (!v.GetCanCopy() || v.GetIsCopyProess() || v.GetIsDie()) return false;
  if (ownerDivideCount < v.ballVO().DivideCount) return false;
  if (auto* copier = dynamic_cast<const VenomCopy*>(&v); copier && !copier->IsCanTeamrHand()) return false;
  return true;
}

void VenomTeamerHand::OnTriggerEnter2D(engine::Collider2D& other) {
  if (_holding || !teamerVenom) return;
  auto* v = other.object().GetComponent<VenomCommon>();
  if (!v || v == teamerVenom) return;
  if (!CanTake(teamerVenom->ballVO().DivideCount, *v)) return;
  teamerVenom->OnTargetCapture(*v, *this);
}

void VenomTeamerHand::SetCapturedVenom(VenomCommon& v) {
  isIngoreScale = true;
  _venom = v.handle<VenomCommon>();
  _venomLife = v.life();
  _holding = true;
  auto& held = v.object().AddComponent<VenomTeamerCaptured>();
  if (teamerVenom) held.Init(*this, *teamerVenom);
}

void VenomTeamerHand::Release() {
  VenomCommon* v = _venom.get();
  if (_holding && v && v->life() == _venomLife)
    if (VenomTeamerCaptured* held = VenomTeamerCaptured::Of(v->object()); held && held->hand() == this)
      held->End();
  _venom.reset();
  _holding = false;
  isIngoreScale = false;
}

void VenomTeamer::Awake() {
  VenomCommon::Awake();
  for (auto* h : _hands)
    if (h) h->teamerVenom = this;
}

void VenomTeamer::InitState(const BallVO& vo) {
  VenomCommon::InitState(vo);
  for (auto* h : _hands)
    if (h) h->Release();
}

void VenomTeamer::OnTargetCapture(VenomCommon& v, VenomTeamerHand& hand) {
  if (VenomTeamerCaptured::Of(object()) && dynamic_cast<VenomTeamer*>(&v)) return;
  if (_isDie) return;
  hand.SetCapturedVenom(v);
}

void VenomTeamer::OnDie() {
  for (auto* h : _hands)
    if (h) h->Release();
}

void VenomTeamer::SetRotate() {
  VenomCommon::SetRotate();
  _handsAngle = 0;
}

void VenomTeamer::Update() {
  VenomCommon::Update();
  if (_isPaused || !HandsContent) return;
  float period = 6.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1));
  _handsAngle =
      std::fmod(_handsAngle + 360.0f * engine::Runtime::Current().time().deltaTime() / period, 360.0f);
  HandsContent->transform().SetLocalEulerAngles({0, 0, _handsAngle});
}
