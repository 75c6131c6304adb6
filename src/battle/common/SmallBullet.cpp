/*
 * Flies the main gun's bullets and ends their flight. SetPropter gives damage and look, TweenMove
 * places or turns the bullet and raises _isMove, and from then on Step advances it until a hit or
 * the edge of the field leads to Clean. The variants keep this path but change the start. Two of
 * them also override Clean to count down _reboundTimes, so the bullet is released through Free
 * only when the count is used up.
 */
#include "battle/common/SmallBullet.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "battle/cubes/CubeColor.h"
#include "core/audio/AudioManager.h"
#include "core/pool/EffectHelper.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using G = GameGlobalData;

void KillTweens(engine::Object& o) {
  engine::Runtime::Current().Get<engine::TweenManager>().Kill(o);
}

}  // namespace

void SmallBullet::OnCreate() {
  AwakeInit();
  type = BulletType::SmallBullet;
  _renderer = _renderers.empty() ? nullptr : _renderers.front();
  // A sprite 40 wide gives _wide 0.4 and _wideHalf 0.2; without a renderer both are 0.
  _wide = _renderer ? _renderer->sprite().size.x / 100.0f : 0.0f;
  _wideHalf = _wide / 2;
  isDirty = false;
}

void SmallBullet::SetPropter(float atk) {
  _atk = atk;
  if (!_renderer) return;
  // Room for the longest look first, so that a recycled bullet switches its look in place.
  _renderer->ReserveSpriteName(std::max({NormalStateSp.size(), EnhancedStateSp.size(),
                                         CoinBulletStateSp.size(), EnhancedCoinBulletStateSp.size()}));
  const std::string& look = G::IsPlayerBulletEnhanced
                                ? (G::IsPlayerCoinBullet ? EnhancedCoinBulletStateSp : EnhancedStateSp)
                                : (G::IsPlayerCoinBullet ? CoinBulletStateSp : NormalStateSp);
  if (look.empty() || _renderer->sprite().name == look) return;
  _renderer->RenameSprite(look);
}

void SmallBullet::TweenMove(glm::vec2 pos, float) {
  transform().localPosition = {pos.x, pos.y + 0.2f, 0.0f};
  Move();
}

bool SmallBullet::OutOfField() const {
  const auto& ui = UIViewManager::Instance();
  const glm::vec3& p = transform().localPosition;
  // The field is centred on the origin: with screenWide 10 a bullet is out beyond x = 6 or x = -6.
  float xEdge = ui.screenWide / 2 + 1, yEdge = ui.screenHeight / 2 + 1;
  return p.x > xEdge || p.x < -xEdge || p.y > yEdge || p.y < -yEdge;
}

void SmallBullet::Step() {
  if (!_isMove) return;
  auto& t = transform();
  // The rotation turns the up axis into the flight direction, so turning a bullet is enough to
  // steer it. At speed 30 a frame of 0.02 s moves it 0.6.
  t.localPosition +=
      t.localRotation * glm::vec3(0, 1, 0) * (speed * engine::Runtime::Current().time().deltaTime());
  if (OutOfField()) OnLeaveField();
}

void SmallBullet::OnTriggerLogic(float value) {
  if (G::gameType == LevelType::Virus) {
    AudioManager::Instance().PlaySpeciSound("Sound/hit", false);
  } else {
    if (auto* fx = EffectHelper::SpawnEffect<ParticleEffectComponent>(kHitEffect)) {
      fx->transform().SetParent(&UIViewManager::Instance().GetLayerTran(75).object());
      fx->transform().SetPosition(transform().position());
      // A colour index outside the palette gives an untinted spark.
      fx->SetColorParticles(CubeColor::ColorAt(static_cast<int>(value)));
      fx->OnPlay();
    }
    AudioManager::Instance().PlaySound("Sound/hitbrick");
  }
  // Virtual, and last because the spark needs the bullet's position: a rebound or through bullet
  // may only count the hit here and fly on.
  Clean();
}

void SmallBullet::Clean() {
  // Curve and through bullets run tweens on this object; left alive, they would go on turning or
  // scaling a released bullet.
  KillTweens(object());
  Bullet::Clean();
  _isMove = false;
}

// --- variants ---

void ShotgunBullet::OnCreate() {
  SmallBullet::OnCreate();
  CurSmallBulletType = SmallBulletType::shotgun;
}

void ShotgunBullet::TweenMove(glm::vec2, float) {
  // Only turns the bullet, which starts from the position it already has.
  transform().SetLocalEulerAngles({0, 0, _dir});
  Move();
}

void CurveBullet::OnCreate() {
  SmallBullet::OnCreate();
  CurSmallBulletType = SmallBulletType::curve;
  speed = 30;
}

void CurveBullet::TweenMove(glm::vec2, float) {
  transform().SetLocalEulerAngles({0, 0, _dir});
  // With _dir 20 the heading swings from 20 to -20, back to 20 and again to -20, at 0.4 s a leg,
  // and the bullet then flies straight on.
  engine::Tween::RotateLocal(object(), {0, 0, -_dir}, 0.4f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(3, engine::LoopType::Yoyo)
      .SetTarget(object());
  Move();
}

void ReboundBullet::OnCreate() {
  SmallBullet::OnCreate();
  CurSmallBulletType = SmallBulletType::rebound;
  speed = 30;
}

void ReboundBullet::Free() {
  SmallBullet::Clean();
  _reboundTimes = 1;
}

void ReboundBullet::Clean() {
  // The first call takes the count from 1 to 0 and the bullet flies on; the second frees it, and
  // Free restores the 1 for the next flight.
  if (_reboundTimes <= 0) {
    Free();
    return;
  }
  _reboundTimes -= 1;
}

void ReboundBullet::SetNomalDir(glm::vec2 pos) {
  glm::vec3 w = transform().position();
  glm::vec2 v = pos - glm::vec2(w.x, w.y + 0.4f);
  float len = glm::length(v);
  // Mirrors an upward flight off the struck point, where a is the angle between straight up and
  // the line to pos. A target dead ahead gives a = 0 and turns the bullet by 180; one at 45
  // degrees to the right gives 90, a flight to the left. The clamp keeps rounding from pushing
  // acos out of its domain.
  float a = len > 0 ? glm::degrees(std::acos(std::clamp(v.y / len, -1.0f, 1.0f))) : 0.0f;
  float z = 180 - 2 * a;
  if (pos.x < w.x) z = -z;
  transform().SetEulerAngles({0, 0, z});
}

void ThroughBullet::OnCreate() {
  SmallBullet::OnCreate();
  CurSmallBulletType = SmallBulletType::through;
  speed = 20;
}

void ThroughBullet::TweenMove(glm::vec2 pos, float moveTime) {
  transform().localPosition = {pos.x, pos.y, 0.0f};
  transform().localScale = glm::vec3(0.4f);
  // Here moveTime is a size factor: 0.5 makes the bullet grow from 0.4 to 3 within half a second.
  _scale = moveTime;
  Move();
  engine::Tween::Scale(object(), 6 * _scale, 0.5f).SetTarget(object());
}

void ThroughBullet::Free() {
  SmallBullet::Clean();
  _reboundTimes = 999;
  transform().localScale = glm::vec3(0.4f);
}

void ThroughBullet::Clean() {
  // Leaving the field bypasses this and calls Free directly, since here each frame outside would
  // merely use up one of the 999 counts.
  if (_reboundTimes <= 0) {
    Free();
    return;
  }
  _reboundTimes -= 1;
}
