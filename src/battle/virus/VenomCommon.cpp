/*
 * Runs one virus through its life: it enters, falls, bounces off walls, takes damage, splits or
 * dies, and may fly into a copier. InitState resets everything a previous life left; Spawn, Divide
 * and Rejoin build on it, and the virus stands still until _isCanHit is set. Update then steps
 * movement, animations and copy flight on the frame's delta time. Contacts arrive through the
 * collision and trigger callbacks, and bullet hits go through TakeDamage to AfterHit, which calls
 * ProcessDie at zero. Kill counts, visible-virus totals and the win or fail messages go through
 * the shared GameGlobalData state.
 */
#include "battle/virus/VenomCommon.h"

#include <algorithm>
#include <cmath>

#include "battle/common/Bullet.h"
#include "battle/common/CoinManager.h"
#include "battle/common/EffectManager.h"
#include "battle/common/ItemDropManager.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/ItemTest.h"
#include "battle/virus/VenomCopy.h"
#include "battle/virus/VenomObstacle.h"
#include "battle/virus/VenomTeamer.h"
#include "battle/virus/VirusItems.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrateUtil.h"
#include "core/base/GameUtils.h"
#include "core/base/Notify.h"
#include "core/ui/UIViewManager.h"
#include "core/widgets/TextMesh.h"
#include "data/GameGlobalData.h"
#include "economy/DailyTaskHandle.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/sprite/SpriteRenderer.h"
#include "services/native/SdkUtils.h"

using G = GameGlobalData;

namespace {

engine::Random& Rng() {
  return engine::Runtime::Current().random();
}
float Dt() {
  return engine::Runtime::Current().time().deltaTime();
}
float ScreenHalf() {
  return UIViewManager::Instance().screenHeightHalf();
}
// The rotation of `v` by `degrees` counter-clockwise (0 = unchanged, positive turns left).
glm::vec2 Rotate(glm::vec2 v, float degrees) {
  float r = glm::radians(degrees);
  float c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
// The angle that turns "up" onto `v`.
float AngleFromUp(glm::vec2 v) {
  return glm::degrees(std::atan2(-v.x, v.y));
}
// Turns a split count into an index from 0 to 4 for the death sounds and vibration patterns;
// counts outside 1 to 5 use the nearest end.
int DivideIndex(int divideCount) {
  return std::clamp(divideCount, 1, 5) - 1;
}
// The map entry that counts kills of virus kind `type`: the map row of that kind, or -1 when the
// map table has none (the copier has no map of its own) or the saved lists are shorter.
int KillIndex(int type) {
  const auto& maps = G::MapConfig();
  for (std::size_t i = 0; i < maps.size(); ++i) {
    if (maps[i].Type != type) continue;
    if (i < G::CurMapKillCount.size() && i < G::KillType.size()) return static_cast<int>(i);
    return -1;
  }
  return -1;
}
// Below level 5, or with the coin bullet active, a coin drop is certain. Otherwise the roll must
// fall under 70, or under 60 when the weapon's power level exceeds the current level.
bool SpawnCoin() {
  if (G::IsPlayerCoinBullet || G::actualVenomLevelID() < 5) return true;
  int r = Rng().Range(0, 100);
  bool strongWeapon = G::WeaponID >= 0 && G::GetWeaponPowerLevel(G::WeaponID) > G::actualVenomLevelID();
  return r < (strongWeapon ? 60 : 70);
}
int SpawnCoinCount() {
  if (G::actualVenomLevelID() < 6) return CoinManager::kMostFanCoins;
  bool strongWeapon = G::WeaponID >= 0 && G::GetWeaponPowerLevel(G::WeaponID) > G::actualVenomLevelID();
  return strongWeapon ? Rng().Range(4, 6) : Rng().Range(5, 7);
}

}  // namespace

int VenomCommon::ExpandListenerCount() {
  return static_cast<int>(ItemExpandVenom::EventOnGetExpandVenomItem.count());
}

// The registered lambda holds a bare `this`, so it must be removed before the virus is destroyed.
// Zero means "not registered" and lets a later Awake register again.
void VenomCommon::ReleaseListeners() {
  ItemExpandVenom::EventOnGetExpandVenomItem.RemoveListener(_expandListener);
  _expandListener = 0;
}

// Maps hit points to a colour between c[0] (weak) and c[8] (at or above BallRedValue). For half of
// BallRedValue, t = 0.5 first reaches the step b = 0.442 at i = 4, giving a mix of c[3] and c[4]
// with weight 0.058 * 4 = 0.232. A BallRedValue of zero or less gives c[8] and avoids the
// division.
glm::vec4 VenomCommon::GetBallColor(float value) {
  const auto& c = G::BallColors;
  float r = G::BallRedValue;
  float t = r > 0 ? std::clamp(value / r, 0.0f, 1.0f) : 1.0f;
  if (t >= 1.0f) return c[8];
  for (int i = 0; i <= 6; ++i) {
    float b = 0.89f - 0.112f * static_cast<float>(i);
    if (t >= b) return glm::mix(c[7 - i], c[8 - i], std::min((t - b) * 4.0f, 1.0f));
  }
  return glm::mix(c[0], c[1], std::min(t * 4.0f, 1.0f));
}

void VenomCommon::Awake() {
  AwakeParts();
  // A repeated Awake must not register twice, or one expand pickup would call OnExpand twice.
  if (_expandListener == 0)
    _expandListener = ItemExpandVenom::EventOnGetExpandVenomItem.AddListener([this] { OnExpand(); });
}

// The child objects and components are optional: whatever is not found stays null, and the code
// that uses it tests for that.
void VenomCommon::AwakeParts() {
  AwakeInit();
  _parentTran = object().FindChild("Parent");
  if (_parentTran)
    if (engine::Object* text = _parentTran->FindChild("HitText"))
      _textMeshSp = text->GetComponent<TextMesh>();
  _venomAnimation = object().GetComponent<engine::Animator>();
  _circleCollider2D = object().GetComponent<engine::Collider2D>();
}

void VenomCommon::SetParent(engine::Transform& parent) {
  BarrierBase::SetParent(parent);
  // The parent's depth is added to the template's orders, not to what an earlier parent left.
  int depth = static_cast<int>(parent.localPosition.z);
  auto apply = [&](engine::SpriteRenderer* r) {
    if (!r) return;
    // try_emplace stores a renderer's order only the first time it is seen. With a template order
    // of 5, a parent depth of 10 gives 15, and a later parent of depth 20 gives 25 rather than 35.
    auto [it, fresh] = _baseOrders.try_emplace(r, r->sortingOrder());
    r->SetSortingOrder(it->second + depth);
  };
  for (auto* r : sprRenderers) apply(r);
  apply(sprQuan);
  for (auto* r : newSprRenderers) apply(r);
  apply(hitSprite);
  // The label adds what it is given to its own order, so it is told once.
  if (_textMeshSp && !_textOrderSet) {
    _textMeshSp->SetSortingOrder(depth);
    _textOrderSet = true;
  }
}

void VenomCommon::OnWarm() {
  if (!_textMeshSp) return;
  // Lays out a label of kLongestText digits ahead of play. _shownText must be emptied afterwards
  // because SetText skips the parse when its text matches the cache.
  _textMeshSp->Parse(std::string(kLongestText, '0'));
  _shownText.clear();  // the next life shows its own number
}

// Shared start of each life. It leaves _isCanHit false, so Moving does not run until Falling or
// Divide turns it on, and it clears the slow and impact state before a heading is chosen, since
// SetMoveSpeed reads both _slowDownSpeed and _isSlow.
void VenomCommon::InitState(const BallVO& vo) {
  BarrierBase::InitState(vo);
  ++_life;
  _isCopyProess = false;
  _copyerTarget.reset();
  _copyTime = -1;
  _isTop = _isDie = _isIgnoreWall = _isIgnoreBullet = _isCanHit = _isPaused = false;
  _isCanCopy = _canImpact = true;
  _coinBulletCreateCoinTimer = 0;
  transform().localPosition = vo.InitPos;
  transform().localScale = glm::vec3(1.0f);
  transform().localRotation = glm::quat(1, 0, 0, 0);
  _divideLeapTime = -1;
  _curDivideSpeed = 1;
  _expandTime = -1;
  SetScale(false);
  // The base velocity lies along y and stays so for the whole life; headings are made by rotating
  // it. With a speed of 3, an angle of 90 gives (-3, 0).
  _moveSpeed = {0.0f, vo.MoveSpeed};
  _slowDownSpeed = 1;
  _isSlow = _isImpact = false;
  _slowTime = 0;
  _impactSpeed = 0;
  _impactMoveSpeed = glm::vec3(0.0f);
  _curMoveSpeed = _originMoveSpeed = glm::vec3(0.0f);
  _hitCount = std::floor(vo.HitCount);
  SetText();
  if (G::IsBossShield)
    BossSkillColor(true);
  else
    SetSprite();
  ReleaseTeamrCaptured();
  if (hitSprite) hitSprite->object().SetActive(false);
}

// Adds to G::ShowValue, which ProcessDie lowers by one for each virus that dies without splitting.
// The virus is visible but still until Falling is called.
void VenomCommon::Spawn(const BallVO& vo) {
  InitState(vo);
  G::ShowValue += vo.ShowValue;
  SetRotate();
  Showing();
}

void VenomCommon::Falling() {
  _isCanHit = true;
  ChangeDirection(G::BarrierInitAngleMin, G::BarrierInitAngleMax);
}

// A split child moves at once, without waiting for Falling. _isTop lets it bounce off the top
// wall, and a negative Dir mirrors the angle range: 20 to 40 becomes -40 to -20.
void VenomCommon::Divide(const BallVO& vo) {
  InitState(vo);
  _isTop = true;
  if (vo.Dir < 0)
    ChangeDirection(-G::BarrierDivideAngleMax, -G::BarrierDivideAngleMin);
  else
    ChangeDirection(G::BarrierDivideAngleMin, G::BarrierDivideAngleMax);
  SetRotate();
  _isCanHit = true;
}

// Starts the burst after a split: the speed factor goes from divideSpeed back to 1 in 0.1 s,
// stepped in StepAnimations. From a factor of 3 it would be 2 after 0.05 s.
void VenomCommon::SetDivideSpeed() {
  _curDivideSpeed = divideSpeed;
  _divideLeapTime = 0;
}

void VenomCommon::ChangeDirection(int min, int max) {
  SetMoveSpeed(static_cast<float>(Rng().Range(min, max)), _moveSpeed);
}

void VenomCommon::ChangeDirection(glm::vec2 normal) {
  if (normal == glm::vec2(0.0f)) return;
  SetMoveSpeed(AngleFromUp(normal), _moveSpeed);
}

// Keeps two velocities: _curMoveSpeed is what moves the virus, and _originMoveSpeed is the same
// heading without the slowdown, so a slowed or stunned virus can get its full speed back and can
// still be reflected.
void VenomCommon::SetMoveSpeed(float degrees, glm::vec2 speed) {
  glm::vec2 rotated = Rotate(speed, degrees);
  _curMoveSpeed = glm::vec3(rotated * _slowDownSpeed, 0.0f);
  _originMoveSpeed = _isSlow ? glm::vec3(rotated, 0.0f) : _curMoveSpeed;
}

void VenomCommon::SetSlowSpeed() {
  _curMoveSpeed = _originMoveSpeed * _slowDownSpeed;
}

// A factor of 0 is a stun. Each accepted call restarts the 2 s timer, and the new factor takes
// effect at the next Moving.
void VenomCommon::Slowing(float speed) {
  if (_slowDownSpeed == 0) return;  // a stunned virus is not re-slowed
  _isSlow = true;
  _slowDownSpeed = speed;
  _slowTime = 0;
}

// The collider takes its final radius immediately, even when the visible size is animated, so
// contacts follow the target size and not the picture.
void VenomCommon::SetScale(bool isAnim) {
  _isExpandAnim = isAnim;
  float factor = G::ExpandVenomScaleFactor;
  float target = _ballVO.Scale * factor;
  _tempVenomScale = glm::vec3(target);
  if (_circleCollider2D) _circleCollider2D->SetRadius(CircleRadius * target);
  if (!isAnim) {
    _expandTime = -1;
    ApplyVisualScale(target);
    return;
  }
  bool small = std::fabs(factor - 1.0f) < 0.1f;
  // Both variants last 0.5 s; a factor near 1 rises faster and settles more slowly.
  _expandUp = small ? 0.2f : 0.3f;
  _expandDown = small ? 0.3f : 0.2f;
  // Starting from the size now shown keeps a second expansion during the first from jumping.
  _expandFrom = _parentTran ? _parentTran->transform().localScale.x : target;
  _expandPeak = 1.8f * _ballVO.Scale;
  _expandTime = 0;
}

void VenomCommon::ApplyVisualScale(float s) {
  if (_parentTran) _parentTran->transform().localScale = glm::vec3(s);
}

// A full turn takes 2 s per split count: a count of 3 takes 6 s, or 60 degrees a second. The lower
// bound of 1 keeps StepAnimations from dividing by zero.
void VenomCommon::SetRotate() {
  _spinPeriod = 2.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1));
  _spinAngle = 0;
}

// Steps the split burst, the size animation and the spin; a negative time marks the first two as
// idle. The size goes from _expandFrom to the peak and then down to the target, and is set exactly
// at the end so that a long frame leaves no remainder.
void VenomCommon::StepAnimations(float dt) {
  if (_divideLeapTime >= 0) {
    _divideLeapTime += dt;
    float k = std::min(_divideLeapTime / 0.1f, 1.0f);
    _curDivideSpeed = divideSpeed + (1.0f - divideSpeed) * k;
    if (k >= 1.0f) _divideLeapTime = -1;
  }
  if (_expandTime >= 0) {
    _expandTime += dt;
    if (_expandTime < _expandUp) {
      ApplyVisualScale(_expandFrom + (_expandPeak - _expandFrom) * (_expandTime / _expandUp));
    } else if (_expandTime < _expandUp + _expandDown) {
      float k = (_expandTime - _expandUp) / _expandDown;
      ApplyVisualScale(_expandPeak + (_tempVenomScale.x - _expandPeak) * k);
    } else {
      ApplyVisualScale(_tempVenomScale.x);
      _expandTime = -1;
      _isExpandAnim = false;
    }
  }
  _spinAngle = std::fmod(_spinAngle + 360.0f * dt / _spinPeriod, 360.0f);
  if (_spinBody)
    for (std::size_t i = 0; i < sprRenderers.size(); ++i)
      if (sprRenderers[i])
        sprRenderers[i]->transform().SetLocalEulerAngles({0, 0, i % 2 == 0 ? _spinAngle : -_spinAngle});
  if (RotateQiu && _spinQiu) RotateQiu->transform().SetLocalEulerAngles({0, 0, _spinAngle});
}

// Moving needs no pause test of its own because Pause clears _isCanHit. The healing particle and
// the bounds check still run while paused.
void VenomCommon::Update() {
  float dt = Dt();
  if (!_isDie && _isCanHit) Moving();
  if (!_isPaused) StepAnimations(dt);
  if (!_isPaused && _isCopyProess) StepCopyFlight(dt);
  UpdateHealParticle();
  glm::vec3 p = transform().localPosition;
  // Catches a virus that slipped past the walls and puts it back at the entry point with a new
  // heading. The entry point is scaled from a half height of 9.6: with a half height of 12 it is
  // multiplied by 1.25.
  if (p.x < -7 || p.x > 7 || p.y < -12 || p.y > 13) {
    glm::vec2 back = kBarrierInitPos * ScreenHalf() / 9.6f;
    transform().localPosition = glm::vec3(back, p.z);
    ChangeDirection(G::BarrierBackAngleMin, G::BarrierBackAngleMax);
  }
  if (_coinBulletCreateCoinTimer > 0 && !_isPaused) _coinBulletCreateCoinTimer -= dt;
}

// Advances the slowdown first, then either the knock-back or the normal movement, never both in
// one frame.
void VenomCommon::Moving() {
  float dt = Dt();
  if (_isSlow) {
    _slowTime += dt;
    if (_slowTime >= 2.0f) {
      _slowDownSpeed = 1;
      _slowTime = 0;
      _isSlow = false;
    } else if (_slowDownSpeed != 0) {
      // A slowed virus climbs from 0.3 to full speed in a third of a second: at 0.1 s the factor
      // is 0.51. A stun is excluded here, so its factor stays 0 until the 2 s limit resets it to
      // 1.
      _slowDownSpeed = 0.3f + 0.7f * std::clamp(_slowTime * 3.0f, 0.0f, 1.0f);
    }
    SetSlowSpeed();
  }
  if (_isImpact) {
    // Starting at 20 and losing 40 per second, the knock-back lasts about 0.5 s and covers about 5
    // units.
    _impactSpeed -= 40.0f * dt;
    _impactMoveSpeed = glm::vec3(_impactSpeed * _impactRotate, 0.0f);
    if (_impactSpeed <= 0) {
      _impactSpeed = 0;
      _isImpact = false;
    }
    transform().localPosition += _impactMoveSpeed * dt;
    return;
  }
  SetMovingPos(_curMoveSpeed * dt * G::WeakenVenomSpeedFactor * G::EnhanceVenomSpeedFactor);
}

void VenomCommon::SetMovingPos(glm::vec3 step) {
  transform().localPosition += step * _curDivideSpeed;
}

// Mirrors the heading at the wall and keeps only its angle; SetMoveSpeed supplies the speed. At a
// right wall with normal (-1, 0), (3, 4) becomes (-3, 4). It reads _originMoveSpeed because the
// current velocity of a stunned virus is zero and has no direction.
void VenomCommon::Reflect(glm::vec2 normal) {
  glm::vec2 v(_originMoveSpeed);
  float len = glm::length(normal);
  if (len == 0 || v == glm::vec2(0.0f)) return;
  glm::vec2 n = normal / len;
  // Already leaving the wall (a second contact of the same bounce): the heading stands.
  if (glm::dot(v, n) >= 0) return;
  glm::vec2 m = v - 2.0f * glm::dot(v, n) * n;
  SetMoveSpeed(AngleFromUp(m), _moveSpeed);
}

// The top wall counts only while _isTop is set, so a virus entering from above passes through it.
// One bounce clears the flag; a split or a green ball hit sets it again.
void VenomCommon::OnWall(const std::string& tag, glm::vec2 normal) {
  if (_isIgnoreWall) return;
  if (tag == TAG_WALLTOP) {
    if (!_isTop) return;
    Reflect(normal);
    _isTop = false;
  } else if (tag == TAG_WALLLEFT || tag == TAG_WALLRIGHT) {
    Reflect(normal);
  } else if (tag == TAG_WALLBUTTOM) {
    _isTop = false;
    float w = UIViewManager::Screen_WF;
    glm::vec3 p = transform().localPosition;
    // Keeps the virus 2 units inside the screen sides: with Screen_WF = 5.4, x stays within -3.4
    // and 3.4. The inner max keeps the upper bound from falling below the lower one on a very
    // narrow screen, as clamp requires.
    p.x = std::clamp(p.x, 2.0f - w, std::max(2.0f - w, w - 2.0f));
    // A virus that falls out at the bottom returns just above the top with its hit points
    // unchanged; for a half height of 9.6 this is y = 10.2.
    p.y = ScreenHalf() * 10.2f / 9.6f;
    transform().localPosition = p;
    _ballVO.InitPos = glm::vec3(p.x, p.y, 0.0f);
    if (p.x <= 0)
      ChangeDirection(-G::BarrierBackAngleMax, -G::BarrierBackAngleMin);
    else
      ChangeDirection(G::BarrierBackAngleMin, G::BarrierBackAngleMax);
  }
}

void VenomCommon::OnCollisionEnter2D(const engine::Collision2D& c) {
  if (_isIgnoreWall || !c.other) return;
  if (c.other->object().GetComponent<VenomObstacle>()) {
    OnCollideObstacleVenom(c.normal);
    return;
  }
  OnWall(c.other->tag(), c.normal);
}

// Leaves the obstacle at 45 degrees to either side of the contact normal, chosen at random,
// whatever the incoming heading was.
void VenomCommon::OnCollideObstacleVenom(glm::vec2 normal) {
  if (normal == glm::vec2(0.0f)) return;
  float side = Rng().Range(0, 2) == 0 ? 45.0f : -45.0f;
  SetMoveSpeed(AngleFromUp(normal) + side, _moveSpeed);
}

void VenomCommon::ReleaseTeamrCaptured() {
  if (VenomTeamerCaptured* held = VenomTeamerCaptured::Of(object())) held->End();
}

// Starts a 1 s flight into the copier. Normal movement, bullets and walls are all switched off, so
// that only StepCopyFlight moves the virus. The copier is held by handle because it may be gone
// before the flight ends.
void VenomCommon::HandleCopyProess(glm::vec3 worldTarget, VenomCopy& copier) {
  ReleaseTeamrCaptured();
  _isCopyProess = true;
  _copyerTarget = copier.handle<VenomCopy>();
  _isCanHit = false;
  _isCanCopy = false;
  _isIgnoreBullet = _isIgnoreWall = true;
  _copyFrom = transform().position();
  _copyTo = glm::vec3(worldTarget.x, worldTarget.y, _copyFrom.z);
  _copyTime = 0;
}

void VenomCommon::StepCopyFlight(float dt) {
  _copyTime += dt;
  float k = std::min(_copyTime / 1.0f, 1.0f);
  transform().SetPosition(_copyFrom + (_copyTo - _copyFrom) * k);
  transform().SetLocalEulerAngles({0, 0, 180.0f * k});
  if (k < 1.0f) return;
  // The copier is fetched before the handle is reset, and the flight state is cleared before
  // HandlerCopy, so the copier's code finds the flight already over. If the copier is gone, the
  // virus is still switched off.
  VenomCopy* copier = _copyerTarget.get();
  _isCopyProess = false;
  _copyerTarget.reset();
  _copyTime = -1;
  object().SetActive(false);
  if (copier) copier->HandlerCopy();
}

// Undoes HandleCopyProess in mid-flight and sends the virus off from where it is. If the game is
// paused it stays still, and Continue sets it moving.
void VenomCommon::CancelCopyProess() {
  if (!_isCopyProess) return;
  _isCopyProess = false;
  _copyerTarget.reset();
  _copyTime = -1;
  _isIgnoreBullet = _isIgnoreWall = false;
  _isCanCopy = true;
  transform().localRotation = glm::quat(1, 0, 0, 0);
  _isCanHit = !_isPaused;
  ChangeDirection(G::BarrierBackAngleMin, G::BarrierBackAngleMax);
}

// Like Spawn, but without adding to G::ShowValue.
void VenomCommon::Rejoin(const BallVO& vo) {
  InitState(vo);
  SetRotate();
  Showing();
}

// A virus already being pushed ignores further waves. The push points away from `from`, or
// straight up when both points coincide and there is no direction to normalize.
void VenomCommon::ImpactWave(glm::vec2 from) {
  if (_isImpact || !_canImpact) return;
  _impactSpeed = 20;
  _isImpact = true;
  glm::vec2 d = glm::vec2(transform().localPosition) - from;
  _impactRotate = glm::length(d) > 0 ? glm::normalize(d) : glm::vec2(0, 1);
  _impactMoveSpeed = glm::vec3(0.0f);
}

void VenomCommon::SetImpactSpeed(glm::vec2 from) {
  ImpactWave(from);
}

void VenomCommon::OnTriggerEnter2D(engine::Collider2D& other) {
  if (_isDie || !object().activeInHierarchy()) return;
  if (other.CompareTag(TAG_PLAYER)) {
    WeaponAttakck(other);
    return;
  }
  if (other.CompareTag(TAG_IMPACTWAVE)) {
    engine::Object* wave = other.object().parent();
    float y = wave ? wave->transform().position().y : other.transform().position().y;
    glm::vec3 own = transform().position();
    // Converts the wave's world height to local space and uses the virus's own x, so the push is
    // purely vertical. With own y at 3 in the world and 2 locally, a wave at world y -5 lands at
    // -6 and pushes the virus up.
    ImpactWave(glm::vec2(transform().localPosition.x, y - own.y + transform().localPosition.y));
    glm::vec2 v(_curMoveSpeed);
    glm::vec2 unit = glm::length(v) > 0 ? glm::normalize(v) : glm::vec2(0.0f);
    // Sets the heading for after the push: a virus falling straight down, (0, -1), turns toward
    // (1, 2).
    ChangeDirection(glm::vec2(1, 1) - unit);
    return;
  }
  BulletContact(other);
}

void VenomCommon::WeaponAttakck(engine::Collider2D& other) {
  if (!other.CompareTag(TAG_PLAYER)) return;
  if (G::isDie || G::IsHurt || G::GameState != ::GameState::Gaming) return;
  // Set before the message is sent, so that another contact in the same frame stops at the test
  // above and GAME_FAIL goes out once.
  G::isDie = true;
  if (G::IsShake) SdkUtils::Instance().Shake(G::ShakeFlag);
  notify::Send("GAME_FAIL");
}

// The bullet component may sit on the collider's own object or on a parent. Bullets marked isDirty
// have no effect, and the sound is played only at normal time scale.
void VenomCommon::BulletContact(engine::Collider2D& other) {
  if (_isIgnoreBullet) return;
  Bullet* bullet = other.object().GetComponent<Bullet>();
  if (!bullet) bullet = other.object().GetComponentInParent<Bullet>();
  if (!bullet || bullet->isDirty) return;
  if (engine::Runtime::Current().time().timeScale() == 1.0f) bullet->PlaySound();
  glm::vec3 center = transform().position();
  triggerPos = other.ClosestPoint(glm::vec2(center));
  bullet->SetNomalDir(glm::vec2(center));
  Hitting(glm::vec2(bullet->stayPos), *bullet);
  bullet->SetColliderEnable(false);
}

void VenomCommon::Hitting(glm::vec2 pos, Bullet& bullet) {
  if (_isDie || G::isDie) return;
  // A laser hit sets this flag in HitEff, and the next contact only clears it, so out of laser
  // contacts in a row every other one does damage.
  if (_ballVO.isLaserHit) {
    _ballVO.isLaserHit = false;
    return;
  }
  TakeDamage(bullet.atk());
  // HitEff must stand between the two calls: it reads the hit points already reduced, and AfterHit
  // may kill the virus and switch its object off.
  HitEff(bullet, pos);
  AfterHit();
  if (_isDie && _effBombAction)
    _effBombAction->Spawn(transform().position(), glm::vec3(_ballVO.BombScale * G::ExpandVenomScaleFactor));
}

// Hit points stay whole: 0.5 damage on 10 leaves 9.5, floored to 9. Under the boss shield nothing
// is subtracted. The result may be negative, which AfterHit treats as dead.
void VenomCommon::TakeDamage(float atk) {
  if (!G::IsBossShield) _hitCount -= atk * G::EnhanceBulletDamageFactor;
  _hitCount = std::floor(_hitCount);
}

void VenomCommon::AfterHit() {
  if (_hitCount <= 0) {
    ProcessDie();
    return;
  }
  SetText();
  SetSprite();
  HurtZoom();
  HitCoin();
}

void VenomCommon::HitEff(Bullet& bullet, glm::vec2 pos) {
  EffectManager& effects = EffectManager::Instance();
  glm::vec3 at = transform().position();
  auto show = [&](unsigned id, auto&&... args) {
    if (IEffectAction* a = effects.GetEffAction(id)) a->Spawn(args...);
  };
  switch (bullet.type) {
    case BulletType::SmallBullet:
    case BulletType::EnhancedSmallBullet:
      bullet.OnTriggerLogic(0);
      Slowing(0.3f);
      show(2u, glm::vec3(pos + glm::vec2(0, 0.4f) + _hitPos, at.z), GetCurrentColor());
      break;
    case BulletType::GreenBall:
      bullet.OnTriggerLogic(_hitCount + bullet.atk());
      // Within the screen the ball knocks the virus onto a new heading, and _isTop makes it bounce
      // if it then reaches the top wall.
      if (transform().localPosition.y <= 9.6f) {
        _isTop = true;
        ChangeDirection(G::BarrierGreenBallAngleMin, G::BarrierGreenBallAngleMax);
      }
      break;
    case BulletType::FireBall:
      bullet.OnTriggerLogic(0);
      Slowing(0.3f);
      show(3u, glm::vec3(pos, at.z));
      break;
    case BulletType::Lase:
      _ballVO.isLaserHit = true;
      show(4u, at);
      break;
    case BulletType::Rocket:
    case BulletType::RocketBomb:
    case BulletType::Thunder:
      bullet.OnTriggerLogic(_hitCount);
      break;
    case BulletType::ThunderBomb:
      bullet.OnTriggerLogic(_hitCount);
      // Only a survivor is stunned; at this point _hitCount is the value after the damage.
      if (_hitCount > 0) {
        Slowing(0);
        show(6u, at, glm::vec3(transform().localScale.x * 0.5f));
      }
      break;
    default:
      break;
  }
}

// Damage without a bullet: there is no per-type effect or slowdown, and the hit effect is shown
// even when the hit kills.
void VenomCommon::Hitting(float atk) {
  if (_isDie || G::isDie) return;
  TakeDamage(atk);
  AfterHit();
  glm::vec3 at = transform().position();
  if (IEffectAction* a = EffectManager::Instance().GetEffAction(2)) a->Spawn(at, GetCurrentColor());
  if (_isDie && _effBombAction) _effBombAction->Spawn(at);
}

// Sets a whole value between 0 and the starting hit points. It refreshes label and colour but does
// not run the death sequence, which AfterHit starts on a hit.
void VenomCommon::SetHP(float value) {
  if (_isDie) return;
  _hitCount = std::floor(std::clamp(value, 0.0f, std::max(_ballVO.HitCount, 0.0f)));
  SetText();
  SetSprite();
}

// Heals by a share of the starting hit points, rounded up: 0.1 of 25 adds 3. SetHP caps the result
// at the starting value.
void VenomCommon::AddHPRating(float rating) {
  SetHP(_hitCount + std::ceil(_ballVO.HitCount * rating));
}

void VenomCommon::SetTextZero() {
  _shownText.assign(1, '0');
  if (_textMeshSp) _textMeshSp->Parse(_shownText);
}

void VenomCommon::SetText() {
  if (_hitCount < 0) _hitCount = 0;
  std::string text = GameUtils::FloatToUnit(_hitCount);
  // Large numbers are shortened to units, so many hits leave the text unchanged and need no new
  // layout.
  if (text == _shownText) return;
  _shownText = std::move(text);
  if (_textMeshSp) _textMeshSp->Parse(_shownText);
}

void VenomCommon::SetSprite() {
  glm::vec4 colour = GetBallColor(_hitCount);
  if (colour == _colorCache) return;
  // Recorded even under the boss shield, when it is not painted; BossSkillColor(false) later
  // repaints from the current hit points.
  _colorCache = colour;
  if (!G::IsBossShield) ChangeColor(colour);
}

void VenomCommon::ChangeColor(glm::vec4 colour) {
  for (auto* r : sprRenderers)
    if (r) r->SetColor(colour);
  if (sprQuan) sprQuan->SetColor(colour);
  for (auto* r : newSprRenderers)
    if (r) r->SetColor(colour);
}

// While the shield is on, the virus has a blue of random green level and hides its number;
// switching it off restores both.
void VenomCommon::BossSkillColor(bool isSkill) {
  _colorCache = GetCurrentColor();
  engine::Object* label = _textMeshSp ? &_textMeshSp->object() : nullptr;
  if (isSkill) {
    bossSkillColor = {33.0f / 255.0f, Rng().Range(66.0f / 255.0f, 171.0f / 255.0f), 241.0f / 255.0f,
                      bossSkillColor.w};
    ChangeColor(bossSkillColor);
    if (label) label->SetActive(false);
  } else {
    ChangeColor(_colorCache);
    if (label) label->SetActive(true);
  }
}

void VenomCommon::HurtZoom() {
  if (!_venomAnimation || _isExpandAnim) return;
  if (!_venomAnimation->HasState("VenomHit")) return;
  // A running hit animation is left to finish, so rapid fire does not keep restarting it at its
  // first frame.
  if (!_venomAnimation->currentState().empty() && _venomAnimation->normalizedTime() < 1.0f) return;
  _venomAnimation->Play("VenomHit");
}

// Coin bullets drop 2 coins per accepted hit, at most once per _coinBulletCreateCoinPeriod; Update
// counts the timer down.
void VenomCommon::HitCoin() {
  if (!G::IsPlayerCoinBullet || _coinBulletCreateCoinTimer > 0) return;
  _coinBulletCreateCoinTimer = _coinBulletCreateCoinPeriod;
  CoinManager::Instance().SpawnCoinBulletCoin(2, transform().position());
}

// Hands the position and _ballVO to the split helper, so any change children should inherit must
// be made in _ballVO beforehand. Without a current helper no children appear.
void VenomCommon::StartDivide() {
  _isCanHit = false;
  if (BallLevelHelp* help = BallLevelHelp::Current()) help->Divide(transform().localPosition, _ballVO);
}

// Settles the death in a fixed order: release the copier, count the kill, split or score, switch
// off, then report the win or drop an item.
void VenomCommon::ProcessDie() {
  if (_isCopyProess) {
    // Killed on its way into a copier: it dies as any virus does and the copier takes nothing.
    VenomCopy* copier = _copyerTarget.get();
    _isCopyProess = false;
    _copyerTarget.reset();
    _copyTime = -1;
    if (copier) copier->CopyTargetLost();
  }
  int dc = DivideIndex(_ballVO.DivideCount);
  AudioManager::Instance().PlaySpeciSound(G::VenomDieSounds[dc]);
  DailyTaskHandle::Instance().AddProgress(DailyTaskType::Destroy_1000, 1);
  if (int k = KillIndex(_ballVO.Type); k >= 0) {
    G::CurMapKillCount[k] += 1;
    G::KillType[k] = 1;
  }
  _isDie = true;
  if (_effObj) _effObj->SetActive(false);
  // The drop flag is saved and then cleared before StartDivide passes _ballVO on, so this virus
  // drops the item and its children do not carry it too.
  int d = _ballVO.HasItem;
  if (d == 1) _ballVO.HasItem = 0;
  glm::vec3 pos = transform().position();
  // Only a virus that no longer splits counts toward the level goal and the visible total; larger
  // ones are replaced by their children.
  if (_ballVO.DivideCount <= 1) {
    G::HitCount += 1;
    G::ShowValue -= 1;
    if (_ballVO.ChildFlag == 0 && SpawnCoin()) {
      CoinManager::Instance().SpawnFloatCoin(SpawnCoinCount(), pos, 60);
      G::CoinInCurrentLevel.push_back(1);
    }
    notify::Send("BATTLE_VENOM_VIEW_PROGRESS");
  } else {
    StartDivide();
  }
  if (G::ShakeFlag == 0 && G::IsShake) VibrateUtil::ShowVibratorNoDelay(arr[dc]);
  object().SetActive(false);
  OnDie();
  // The kill that reaches the goal sends the win message and drops no item.
  if (G::HitCount == G::NeedHitCount)
    notify::Send("GAME_SUCCESS");
  else
    CreateRandomItem(d == 1);
  float s = _ballVO.Shake;
  UIViewManager::Instance().LayerShake(G::LAYER_UI_20, kDeathShakeTime, glm::vec3(s, s, 0),
                                       kDeathShakeVibrato, 45, false);
}

// Weighted pick: with weights 10, 30 and 60 and r = 35, the first weight leaves 25, which fits in
// 30, so item type 2 drops. Without a positive sum nothing drops at all, including the ItemTest
// extra. Items leave along the last heading, or downward if there was none.
void VenomCommon::CreateRandomItem(bool isDrop) {
  if (!isDrop) return;
  const std::vector<int>& w = ItemDropManager::Instance().DropItemWeight();
  int sum = 0;
  for (int v : w) sum += v;
  if (sum <= 0) return;
  float r = Rng().Range(0.0f, static_cast<float>(sum));
  glm::vec2 v(_curMoveSpeed);
  glm::vec2 dir = glm::length(v) > 0 ? glm::normalize(v) : glm::vec2(0, -1);
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (r <= static_cast<float>(w[i])) {
      CoinManager::Instance().Sqawn(glm::vec2(transform().position()),
                                    static_cast<CoinManager::ItemType>(static_cast<int>(i) + 1), dir, false);
      break;
    }
    r -= static_cast<float>(w[i]);
  }
  if (auto test = ItemTest::Pick(_ballVO.DivideCount); test != CoinManager::ItemType::NONE)
    CoinManager::Instance().Sqawn(glm::vec2(transform().position()), test, dir, false);
}

void VenomCommon::Pause() {
  _isCanHit = false;
  _isPaused = true;
}

void VenomCommon::Continue() {
  // A virus in copy flight must stay out of Moving after a pause, or both would move it.
  _isCanHit = !_isCopyProess;
  _isPaused = false;
}

void VenomCommon::Clean() {
  _divideLeapTime = _expandTime = -1;
  _isExpandAnim = false;
  // Read before switching off, so that OnDie is not run again for a virus whose ProcessDie already
  // ran it.
  bool wasDead = _isDie;
  object().SetActive(false);
  if (!wasDead) OnDie();
}
