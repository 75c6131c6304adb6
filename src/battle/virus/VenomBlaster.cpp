/*
 * Runs the blaster's life from its last hit to the chain of bursts it can start. Hitting drains
 * the hit points and StartExplodeAnim either kills an earlier generation at once or starts the
 * swell, which Update drives until Exploding shows the effect and kills the blaster. OnDie then
 * lets a burst reach its neighbours through Explode and TryExplode, which feed back into
 * StartExplodeAnim.
 */
#include "battle/virus/VenomBlaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "battle/common/Bullet.h"
#include "battle/common/EffectManager.h"
#include "battle/virus/VenomWalls.h"
#include "core/base/Notify.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "services/native/SdkUtils.h"

using G = GameGlobalData;

bool VenomBlaster::IsSetOff(float hp, float fullHp, float threshold) {
  // A full value of 0 counts as nothing left and so sets the blaster off. 15 of 200 is 0.075 and
  // passes the 0.1 threshold; 1 of 5 is 0.2 and passes only through the second test.
  float share = fullHp > 0 ? std::clamp(hp / fullHp, 0.0f, 1.0f) : 0.0f;
  return share <= threshold || hp <= 1;
}

void VenomBlaster::InitState(const BallVO& vo) {
  VenomCommon::InitState(vo);
  StopAnim();
}

void VenomBlaster::StopAnim() {
  _explodeTime = -1;
  _isExploding = false;
}

void VenomBlaster::Hitting(glm::vec2 pos, Bullet& bullet) {
  if (_isDie || G::isDie) return;
  if (_ballVO.isLaserHit) {
    _ballVO.isLaserHit = false;
    return;
  }
  // Not rounded down: a swelling blaster keeps what the bullets leave.
  if (!G::IsBossShield) _hitCount -= bullet.atk() * G::EnhanceBulletDamageFactor;
  HitEff(bullet, pos);
  if (_isDie) return;
  if (_hitCount <= 0) {
    SetTextZero();
    StartExplodeAnim();
  } else {
    SetText();
    SetSprite();
    HurtZoom();
    HitCoin();
  }
}

void VenomBlaster::StartExplodeAnim() {
  // Hits that land during the swell come here again; without this check each would restart the
  // timer and put off the burst.
  if (_isExploding) return;
  _explodeTime = -1;
  if (_ballVO.DivideCount != 1) {
    ProcessDie();
    return;
  }
  _pos = transform().position();
  _isExploding = true;
  _explodeTime = 0;
  _scaleFrom = _parentTran ? _parentTran->transform().localScale.x : 1.0f;
}

void VenomBlaster::Update() {
  VenomCommon::Update();
  if (!_isExploding || _isPaused || _isDie || _explodeTime < 0) return;
  _explodeTime += engine::Runtime::Current().time().deltaTime();
  float k = std::min(_explodeTime / 1.0f, 1.0f);
  // Fast at first, then slowing: after 0.5 s eased is 0.75, so a scale of 1 has grown to 1.2625 on
  // its way to 1.35.
  float eased = 1 - (1 - k) * (1 - k);  // out-quad
  ApplyVisualScale(_scaleFrom + (1.35f - _scaleFrom) * eased);
  // The tremble: a little off the burst point, anew every frame.
  auto& rng = engine::Runtime::Current().random();
  // The square root spreads the points evenly over the disc of radius 0.05 instead of crowding
  // them at the centre.
  float a = rng.Range(0.0f, 6.2831853f), r = std::sqrt(rng.Range(0.0f, 1.0f)) * 0.05f;
  transform().SetPosition(_pos + glm::vec3(std::cos(a) * r, std::sin(a) * r, 0));
  if (k >= 1.0f) {
    _explodeTime = -1;
    Exploding();
  }
}

void VenomBlaster::Exploding() {
  EffectManager& effects = EffectManager::Instance();
  EffectBehaviour* e = effects.GetEffect(VenomBlasterExplo::kOrder);
  if (!e) e = engine::res::InstantiateAs<EffectBehaviour>(VenomBlasterExplo::kPath);
  if (e) {
    e->object().SetActive(true);
    e->SetParent(UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75));
    e->transform().SetPosition({_pos.x, _pos.y, e->transform().position().z});
    e->Play();
  }
  ProcessDie();
}

void VenomBlaster::OnDie() {
  // Only a burst sets off the neighbours; a level's clean-up ends the blaster quietly.
  bool burst = _isDie && _ballVO.DivideCount == 1;
  StopAnim();
  if (burst) Explode();
}

void VenomBlaster::Explode() {
  std::array<engine::Collider2D*, engine::kMaxOverlapResults> hits{};
  auto& physics = engine::Runtime::Current().Get<engine::Physics2D>();
  int n = physics.OverlapCircle(glm::vec2(transform().position()), _explodeRadius,
                                std::span<engine::Collider2D*>(hits), 1u << VenomWalls::kVenomLayer);
  for (int i = 0; i < n; ++i)
    if (auto* b = hits[static_cast<std::size_t>(i)]->object().GetComponent<VenomBlaster>(); b && b != this)
      b->TryExplode();
}

void VenomBlaster::TryExplode() {
  // A blaster that is already dead is passed over, so two neighbours cannot keep setting each
  // other off.
  if (_isDie || G::isDie || _isCopyProess) return;
  if (!IsSetOff(_hitCount, _ballVO.HitCount, _threshold)) return;
  _hitCount = 0;
  SetTextZero();
  StartExplodeAnim();
}

void VenomBlasterExplo::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag(TAG_PLAYER)) return;
  if (G::GameState != ::GameState::Gaming || G::isDie || G::IsHurt) return;
  // Set before the message goes out; the check above then stops a second contact from sending
  // GAME_FAIL again.
  G::isDie = true;
  if (G::IsShake) SdkUtils::Instance().Shake(G::ShakeFlag);
  notify::Send("GAME_FAIL");
}
