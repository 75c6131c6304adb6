/*
 * Moves the side weapons' shots each frame and ends them on a hit, on leaving the field or when
 * their animation is over. SetProperty has to come before the call that starts the motion, because
 * headings and start steps read the stored speed. The rocket and the thunder ball spawn a separate
 * blast where they hit. Shots are reused, so Clean also resets what the next launch would
 * otherwise inherit, and isDirty keeps a cleaned shot from updating.
 */
#include "battle/common/SideBullets.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "battle/common/BulletManager.h"
#include "battle/common/EffectManager.h"
#include "core/audio/AudioManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

float Dt() {
  return engine::Runtime::Current().time().deltaTime();
}

void KillTweens(engine::Object& o) {
  engine::Runtime::Current().Get<engine::TweenManager>().Kill(o);
}

// Straight up turned counter-clockwise by `degrees`.
glm::vec3 Heading(float degrees) {
  // Zero degrees is (0, 1), and 90 is (-1, 0), to the left, which matches a positive z rotation.
  float r = glm::radians(degrees);
  return {-std::sin(r), std::cos(r), 0.0f};
}

float HalfWidthOf(const engine::SpriteRenderer* r) {
  // Pixels at 100 to the unit: a sprite 80 wide gives 0.4. Without a renderer the width counts as
  // zero.
  return r ? r->sprite().size.x / 100.0f / 2.0f : 0.0f;
}

RockBullet::TargetFinder& Finder() {
  // One finder serves all rockets; as a local static it exists from the first call, whichever
  // function makes it.
  static RockBullet::TargetFinder finder;
  return finder;
}

}  // namespace

// --- green ball ---

void GreenBallBullet::Awake() {
  AwakeInit();
  if (!spriteRenderer && !_renderers.empty()) spriteRenderer = _renderers.front();
  _unscaledWideHalf = HalfWidthOf(spriteRenderer);
  _wideHalf = _unscaledWideHalf * transform().localScale.x;
  InitCount();
}

void GreenBallBullet::InitCount() {
  _count = GameGlobalData::IsGameTest ? 10.0f : 4.0f;
}

void GreenBallBullet::Init() {
  Bullet::Init();
  // The spin is made once and paused while the ball is parked: a launch allocates nothing.
  if (_spin.IsActive()) {
    _spin.Play();
  } else if (spriteRenderer) {
    _spin = engine::Tween::RotateBy(spriteRenderer->object(), {0, 0, 30}, 1)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Incremental)
                .SetTarget(spriteRenderer->object())
                .SetAutoKill(false);
  }
}

void GreenBallBullet::SetProperty(float atk, float scale, float speed) {
  if (atk != _atk) {
    _atk = atk;
    _speed = speed;
  }
  if (transform().localScale.x != scale) {
    transform().localScale = {scale, scale, 0};
    _wideHalf = _unscaledWideHalf * scale;
  }
}

void GreenBallBullet::SetMoveSpeed(float dir) {
  // The argument is a factor on _angle, not an angle. A launch with 1 heads 20 degrees left; the
  // walls pass -20 or 20, giving 400 degrees either way, the same heading as 40.
  _curMoveSpeed = Heading(_angle * dir) * _speed;
}

void GreenBallBullet::Update() {
  if (isDirty) return;
  auto& t = transform();
  t.localPosition += _curMoveSpeed * Dt();
  // The velocity is set afresh, not flipped, so a ball still beyond the wall on the next frame
  // keeps heading inwards. With a half width of 0.4 it turns at x = -5 and 5.
  if (t.localPosition.y >= field::kHalfHeight + _wideHalf)
    Clean();
  else if (t.localPosition.x < _wideHalf - field::kHalfWidth)
    SetMoveSpeed(-_angle);
  else if (t.localPosition.x > field::kHalfWidth - _wideHalf)
    SetMoveSpeed(_angle);
}

void GreenBallBullet::OnTriggerLogic(float) {
  _count -= 1;
  if (_count <= 0) Clean();
}

void GreenBallBullet::PlaySound() {
  AudioManager::Instance().PlaySpeciSound("Sound/fu1", false);
}

void GreenBallBullet::Clean() {
  // Refilled here so that a reused ball starts with its full number of hits.
  InitCount();
  KillTweens(object());
  _spin.Pause();
  Bullet::Clean();
}

// --- fire ball ---

void FireBallBullet::Awake() {
  AwakeInit();
  if (!sprRenderer && !_renderers.empty()) sprRenderer = _renderers.front();
  _wideHalf = HalfWidthOf(sprRenderer);
  _topPos = _wideHalf + field::kHalfHeight;
  _hitAction = EffectManager::Instance().GetEffAction(3);
}

void FireBallBullet::SetProperty(float atk, float speed) {
  if (atk == _atk) return;
  _atk = atk;
  _speed = speed;
}

void FireBallBullet::SetMoveSpeed(float angle) {
  transform().SetLocalEulerAngles({0, 0, angle});
  // Uses the speed from SetProperty; the picture is turned by the same angle as the path.
  _curMoveSpeed = Heading(angle) * _speed;
}

void FireBallBullet::ScaleTween() {
  // Starts at _scaleTo and grows to _scaleFrom, from 0.5 to 1.2, in spite of the names.
  transform().localScale = {_scaleTo.x, _scaleTo.y, 0};
  engine::Tween::Scale(object(), glm::vec3(_scaleFrom, 0), 0.2f).SetTarget(object());
}

void FireBallBullet::Update() {
  if (isDirty) return;
  auto& t = transform();
  glm::vec3 step = _curMoveSpeed * Dt();
  t.localPosition += step;
  // Counts height, not path length: at 60 degrees off vertical the shot flies 14 units before it
  // has climbed 7.
  _moveDistance += step.y;
  if (_moveDistance >= 7) {
    if (_hitAction) _hitAction->Spawn(t.localPosition);
    Clean();
  } else if (t.localPosition.y >= _topPos || t.localPosition.x < -field::kHalfWidth ||
             t.localPosition.x > field::kHalfWidth) {
    Clean();
  }
}

void FireBallBullet::Clean() {
  KillTweens(object());
  // Without this a reused shot would burst early by the height climbed on its last flight.
  _moveDistance = 0;
  Bullet::Clean();
}

// --- laser ---

void LaserBullet::SetColliderEnable(bool isEnable) {
  if (collider2d) collider2d->SetEnabled(isEnable);
}

void LaserBullet::SetSize(float wide) {
  // The bullet must already stand at its start point: from y = -5 the beam is 14.6 high and the
  // hit box is centred 7.3 above it.
  _height = field::kHalfHeight - transform().localPosition.y;
  _hitWidth = wide - 0.5f;
  // From the start point up to the top, 0.5 narrower than the picture.
  if (collider2d) {
    collider2d->SetSize({_hitWidth, _height});
    collider2d->SetOffset({0, _height / 2});
  }
  if (sprRenderer) {
    // _origin has x = 0, so the picture opens from zero width while its height is full from the
    // start.
    sprRenderer->transform().localScale = _origin;
    engine::Sprite s = sprRenderer->sprite();
    // The sprite's size is in pixels: a height of 14.6 at 100 pixels per unit becomes 1460.
    s.size = {wide * s.pixelsPerUnit, _height * s.pixelsPerUnit};
    s.pivot = {0.5f, 0.0f};  // drawn up from the start point
    sprRenderer->SetSprite(s);
    engine::Object& picture = sprRenderer->object();
    engine::Tween::ScaleX(picture, 1, _zoomInTime)
        .SetTarget(picture)
        .OnComplete([this, h = handle<LaserBullet>()] {
          // The tween may finish after the beam is gone or cleaned, so the handle is tested before
          // any member is read.
          if (!h || isDirty || !sprRenderer) return;
          engine::Object& pic = sprRenderer->object();
          engine::Tween::ScaleX(pic, 0, _zoomOutTime).SetTarget(pic).OnComplete([this, h] {
            if (h && !isDirty) Clean();
          });
        });
  } else {
    // With no picture there is no tween to end the beam, so it ends at once.
    Clean();
  }
}

void LaserBullet::Clean() {
  // The tweens are bound to the picture's object, so that is the one to kill, or an old fade could
  // cut short the next beam.
  if (sprRenderer) KillTweens(sprRenderer->object());
  Bullet::Clean();
}

// --- rocket ---

void RockBullet::SetTargetFinder(TargetFinder finder) {
  Finder() = std::move(finder);
}

engine::Transform* RockBullet::FindTarget() {
  // With no finder registered there is no target, and the rocket flies straight on.
  return Finder() ? Finder()() : nullptr;
}

void RockBullet::SetProperty(float atk, float scale, float speed) {
  // Taken every launch: a range upgrade between two shots is not lost while the damage stays.
  _bombAtk = atk;
  // Kept for the blast, which Bombing spawns only on a hit.
  _bombScale = scale;
  _speed = speed;
  _speedOffset = speed * 0.1f;
  engine::Tween::Scale(object(), 1.4f, 0.2f).SetEase(engine::Ease::Linear).SetTarget(object());
}

void RockBullet::StartFollow(float) {
  transform().localRotation = glm::quat(1, 0, 0, 0);
  // Needed on every launch, since Clean leaves _stage as it was.
  _stage = Stage::Start;
}

void RockBullet::Update() {
  if (isDirty) return;
  switch (_stage) {
    case Stage::Start:
      StateStart();
      break;
    case Stage::Climb:
      StateClimb();
      break;
    case Stage::Moving:
      Moving();
      break;
    case Stage::None:
      break;
  }
}

void RockBullet::Advance() {
  auto& t = transform();
  // Holds this frame's step, already multiplied by the frame time, unlike the velocity other shots
  // keep here.
  _curMoveSpeed = t.localRotation * glm::vec3(0, 1, 0) * (_curSpeed * Dt());
  t.localPosition += _curMoveSpeed;
}

void RockBullet::StateStart() {
  _curTime += Dt();
  if (_curTime < DELAYTIME) return;
  // The climb counts its own time from zero.
  _curTime = 0;
  _stage = Stage::Climb;
}

void RockBullet::StateClimb() {
  _curTime += Dt();
  // The weight reaches 1 after a second, when the mix equals _speedOffset exactly, so the climb
  // ends by then at the latest.
  _curSpeed = glm::mix(_curSpeed, _speedOffset, std::clamp(_curTime, 0.0f, 1.0f));
  if (_curSpeed >= _speedOffset) {
    _curTime = 0;
    engine::Transform* target = FindTarget();
    _follow = target ? target->object().handle() : engine::Handle<engine::Object>();
    _stage = Stage::Moving;
  }
  Advance();
}

void RockBullet::Moving() {
  auto& t = transform();
  if (t.localPosition.y >= field::kHalfHeight || t.localPosition.y <= -field::kHalfHeight) {
    Clean();
    return;
  }
  _curTime += Dt();
  float f;
  engine::Object* target = _follow.get();
  if (target && target->activeInHierarchy()) {
    glm::vec2 d = glm::vec2(target->transform().localPosition) - glm::vec2(t.localPosition);
    float len = glm::length(d);
    // The angle off vertical, 0 to 180, with its sign taken from the side below. A target 3 right
    // and 4 up gives acos(0.8), about 36.9, so z = -36.9. The length test avoids dividing by zero,
    // and the clamp keeps rounding errors out of acos.
    float a = len > 0 ? glm::degrees(std::acos(std::clamp(d.y / len, -1.0f, 1.0f))) : 0.0f;
    float z = t.localPosition.x < target->transform().localPosition.x ? -a : a;
    glm::quat wanted = engine::Transform::FromEuler({0, 0, z});
    // The turn weight grows ten times slower than the speed weight: after 2 seconds it is 0.2 per
    // frame, while the speed has already reached _speed.
    t.localRotation = glm::slerp(t.localRotation, wanted, std::clamp(_curTime * 0.1f, 0.0f, 1.0f));
    f = _curTime;
  } else {
    engine::Transform* next = FindTarget();
    _follow = next ? next->object().handle() : engine::Handle<engine::Object>();
    // A new target restarts the turn gently and holds the speed for this frame. With none, the
    // weight of 1 gives full speed at once along the present heading.
    _curTime = next ? 0.0f : 1.0f;
    f = _curTime;
  }
  _curSpeed = glm::mix(_curSpeed, _speed, std::clamp(f, 0.0f, 1.0f));
  Advance();
}

void RockBullet::Bombing() {
  auto* bomb = BulletManager::Instance().Spawn<RockBombBullet>(BulletType::RocketBomb, RockBombBullet::kPath);
  if (!bomb) return;
  bomb->SetProperty(_bombAtk, _bombScale);
  bomb->OnStart(glm::vec2(transform().localPosition));
}

void RockBullet::OnTriggerLogic(float) {
  // The blast takes the rocket's position, so it is spawned before Clean.
  Bombing();
  AudioManager::Instance().PlaySpeciSound("Sound/fu4", false);
  Clean();
}

void RockBullet::Clean() {
  KillTweens(object());
  // SetProperty grows the rocket to 1.4 from whatever scale it has; this lets the next launch
  // start from 1 again.
  transform().localScale = glm::vec3(1);
  _curTime = 0;
  _atk = 0;
  _follow.reset();
  _curSpeed = 0;
  Bullet::Clean();
}

// --- rocket blast ---

void RockBombBullet::Awake() {
  AwakeInit();
  _hitEffect = EffectManager::Instance().GetEffAction(5);
}

void RockBombBullet::SetProperty(float atk, float scale) {
  _atk = atk;
  _scale = scale;
  transform().localScale = {scale, scale, 0};
}

void RockBombBullet::OnStart(glm::vec2 pos) {
  transform().localPosition = {pos.x, pos.y, 0};
  // The effect copies the blast's scale, so SetProperty has to run before OnStart.
  if (_hitEffect) _hitEffect->Spawn(transform().localPosition, transform().localScale);
  _startFrame = engine::Runtime::Current().time().frameCount();
}

// A blast started in frame 100 outlives that frame's LateUpdate and is cleaned in frame 101.
void RockBombBullet::LateUpdate() {
  // After the first contact pass of a frame later than the one that set it off.
  if (!isDirty && engine::Runtime::Current().time().frameCount() > _startFrame) Clean();
  Bullet::LateUpdate();
}

// --- thunder ball ---

void ThunderBullet::Awake() {
  AwakeInit();
  _unscaledWideHalf = HalfWidthOf(_renderers.empty() ? nullptr : _renderers.front());
  _wideHalf = _unscaledWideHalf * transform().localScale.x;
}

void ThunderBullet::SetProperty(float atk, float scale, float netScale, float distance) {
  if (atk != _atk) {
    _atk = atk;
    _speed = distance;
  }
  _netScale = netScale;
  if (transform().localScale.x != scale) {
    transform().localScale = {scale, scale, 0};
    _wideHalf = _unscaledWideHalf * scale;
  }
}

void ThunderBullet::Update() {
  if (isDirty) return;
  auto& t = transform();
  t.localPosition += _curMoveSpeed * Dt();
  // Waits until the whole ball is above the field: with a half width of 0.5, at y = 10.1.
  if (t.localPosition.y >= field::kHalfHeight + _wideHalf) Clean();
}

void ThunderBullet::Bombing() {
  auto* bomb =
      BulletManager::Instance().Spawn<ThunderBombBullet>(BulletType::ThunderBomb, ThunderBombBullet::kPath);
  if (!bomb) return;
  // Passes the ball's own damage on, with the net scale instead of the ball's.
  bomb->SetProperty(_atk, _netScale);
  bomb->transform().localPosition = transform().localPosition;
}

void ThunderBullet::OnTriggerLogic(float) {
  Bombing();
  AudioManager::Instance().PlaySpeciSound("Sound/fu5", false);
  Clean();
}

// --- thunder blast ---

void ThunderBombBullet::SetProperty(float atk, float scale) {
  // A hit has set _atk to zero, so the next launch passes this test and restores the damage.
  if (atk != _atk) _atk = atk;
  if (transform().localScale.x != scale) transform().localScale = {scale, scale, 0};
  // Played on each launch because Update ends the blast by this clip's progress.
  if (anim) anim->Play(NAME);
}

void ThunderBombBullet::Update() {
  if (isDirty) return;
  // Spent once its animation has played: freed so that the pool reuses it.
  if (!anim || anim->normalizedTime() >= 1.0f) Clean();
}
