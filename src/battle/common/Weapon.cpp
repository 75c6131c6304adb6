/*
 * Drives the side weapons by timers. SetShooting clears the old timers and starts a short lead-in;
 * SetShooting_2 then fires at once and starts the loop that calls OnComplete every period. The
 * thunder and laser weapons skip the lead-in and start their loop directly. Overrides of
 * OnComplete and TimerCancel fit animation, pulse or a hidden rocket around the shared Fire.
 * WeaponParticleBear stands apart from the timers: it loads glow objects by id, keeps handles to
 * them and switches them on and off.
 */
#include "battle/common/Weapon.h"

#include <cmath>

#include "core/res/ResLoadManager.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

engine::TimerService& Timers() {
  return engine::Runtime::Current().timers();
}

}  // namespace

engine::TimerHandle Weapon::Register(float seconds, std::function<void()> fn, bool looped) {
  engine::TimerOptions opt;
  opt.isLooped = looped;
  // The callbacks capture a bare this, so each timer names the weapon's object as its owner.
  opt.owner = object().handle();
  return Timers().Register(seconds, std::move(fn), opt);
}

void Weapon::Cancel(engine::TimerHandle& h) {
  if (h && !Timers().IsDone(h)) Timers().Cancel(h);
  // Emptied even if the timer had already finished, so a repeated cancel does nothing.
  h = {};
}

void Weapon::Init(int index, const PlayerVO& vo, engine::Transform* parent) {
  if (vo.weapons) {
    // The index must name an existing entry of the list.
    const ShooterVO& w = (*vo.weapons)[static_cast<std::size_t>(index)];
    _delay = w.FireDistanceOffset;
    _isInterval = w.IsInterval;
  }
  RoleBase::Init(vo, parent);
  transform().localScale = glm::vec3(0.5f);
}

void Weapon::SetParent(engine::Transform* parent, int) {
  int depth = 0;
  if (parent) {
    engine::Object* p = parent->object().parent();
    engine::Object* gp = p ? p->parent() : nullptr;
    // The grandparent's z, cut toward zero, becomes a sorting offset: 12.7 adds 12 to every
    // sprite, which keeps their order among themselves.
    if (gp) depth = static_cast<int>(std::trunc(gp->transform().localPosition.z));
  }
  if (parent) transform().SetParent(&parent->object());
  for (auto* r : _renderers) r->SetSortingOrder(r->sortingOrder() + depth);
}

void Weapon::Fire() {
  if (!_shooter) return;
  _shooter->Fire();
  // Counts calls to the pattern, including those for which it got no bullet.
  shots += 1;
}

void Weapon::OnComplete() {
  Fire();
}

void Weapon::TimerCancel() {
  Cancel(_delayTimer);
  Cancel(_timer);
  Cancel(FirstFireOne);
  Cancel(FirstFireTwo);
}

void Weapon::SetShooting_2() {
  OnComplete();
  // The period is fixed when the loop starts; a new distance counts from the next start.
  _timer = Register(
      _shooter ? _shooter->distance() : 0, [this] { OnComplete(); }, true);
}

void Weapon::SetShooting(bool isShooting) {
  // Timers still running from an earlier start go first, so a second start never doubles the rate.
  TimerCancel();
  if (!isShooting || !_shooter) return;
  float period = _shooter->distance();
  if (_delay != 0 && _isInterval) {
    // With a delay of 0.6 and a period of 1.2 the first shot falls at 0.8 and the next at 2.0.
    // FirstFireTwo exists only once the delay has run out, so TimerCancel has to clear both
    // handles.
    _delayTimer = Register(
        _delay, [this, period] { FirstFireTwo = Register(period / 6, [this] { SetShooting_2(); }); });
  } else {
    FirstFireOne = Register(period / 6, [this] { SetShooting_2(); });
  }
}

namespace Quorvel {

void GreenBallWeapon::Init(int index, const PlayerVO& vo, engine::Transform* parent) {
  Weapon::Init(index, vo, parent);
  // Kept as the regrowth time, so the ball is back at full size when the next shot is due.
  _distance = vo.weapons ? (*vo.weapons)[static_cast<std::size_t>(index)].FireDistance : 0;
  TranBulletIdel();
}

// The pulse and the regrowth are made once and restarted: a shot every period allocates nothing.
void GreenBallWeapon::TranBulletIdel() {
  if (!tranBullet) return;
  // Both tweens write the same scale, so one is paused before the other runs. Pausing keeps it
  // available for Restart, as does SetAutoKill(false).
  _grow.Pause();
  glm::vec3& scale = tranBullet->transform().localScale;
  scale = {0.17f, 0.17f, scale.z};
  if (_pulse) {
    _pulse.Restart();
    return;
  }
  _pulse = engine::Tween::Scale(*tranBullet, glm::vec3(0.2f, 0.2f, scale.z), 0.1f)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetAutoKill(false);
}

void GreenBallWeapon::TranBulletScale() {
  if (!tranBullet) return;
  _pulse.Pause();
  glm::vec3& scale = tranBullet->transform().localScale;
  // A shot drops the ball to 0.05; it grows to 0.2 over one period, and then the pulse between
  // 0.17 and 0.2 takes over.
  scale = {0.05f, 0.05f, scale.z};
  if (_grow) {
    _grow.Restart();
    return;
  }
  _grow = engine::Tween::Scale(*tranBullet, glm::vec3(0.2f, 0.2f, scale.z), _distance)
              .SetAutoKill(false)
              .OnComplete([this] { TranBulletIdel(); });  // stops with the weapon's object
}

void GreenBallWeapon::OnComplete() {
  Weapon::OnComplete();
  TranBulletScale();
}

void FireBallWeapon::SetShooter(const ShooterVO& vo, bool isChange) {
  // The angles come from the constants whatever the incoming ShooterVO holds; the copy leaves the
  // caller's data unchanged.
  ShooterVO copy = vo;
  copy.AngleMin = ANGLE_MIN;
  copy.AngleMax = ANGLE_MAX;
  RoleBase::SetShooter(copy, isChange);
}

void FollowRocketWeapon::OnComplete() {
  Weapon::OnComplete();
  if (ObjRocket) ObjRocket->SetActive(false);
  // A shot within the 2 s wait starts the wait afresh, so an older timer cannot show the rocket
  // early.
  Cancel(_showBulletTimer);
  _showStarted = true;
  _showBulletTimer = Register(SHOW_BULLET_DISTANCE, [this] { SetBulletActive(); });
}

void FollowRocketWeapon::TimerCancel() {
  Weapon::TimerCancel();
  // Cancelling the timer alone would leave the rocket hidden, so it is shown at once.
  if (_showStarted && _showBulletTimer && !Timers().IsDone(_showBulletTimer)) {
    Cancel(_showBulletTimer);
    SetBulletActive();
  }
}

void FollowRocketWeapon::SetBulletActive() {
  if (ObjRocket) ObjRocket->SetActive(true);
}

void ThunderWeapon::Init(int index, const PlayerVO& vo, engine::Transform* parent) {
  Weapon::Init(index, vo, parent);
  _index = index;
}

void ThunderWeapon::SetShooting(bool isShooting) {
  TimerCancel();
  if (!isShooting || !_shooter) return;
  // No lead-in here: the first shot comes after one full period.
  _timer = Register(
      _shooter->distance(), [this] { OnComplete(); }, true);
}

void ThunderWeapon::OnComplete() {
  rotations += 1;
  if (anim) anim->Play(ANIM_SCALE);
  // The rotation's moment of the shot is its start.
  Fire();
}

void ThunderWeapon::Fire() {
  // Slot 1 rotates along but fires nothing. Weapon::Fire is not virtual, so this check works only
  // for calls made through ThunderWeapon, as in OnComplete.
  if (_index != 1) Weapon::Fire();
}

}  // namespace Quorvel

void LaserWeapon::Init(int index, const PlayerVO& vo, engine::Transform* parent) {
  Weapon::Init(index, vo, parent);
  _index = index;
}

void LaserWeapon::SetShooting(bool isShooting) {
  TimerCancel();
  if (!isShooting) {
    Clean();
    return;
  }
  // Slot 1, or a weapon with both a delay and the interval flag, gets no timer and never fires
  // from here.
  if (_index == 1 || (_delay != 0 && _isInterval) || !_shooter) return;
  _timer = Register(
      _shooter->distance(), [this] { OnComplete(); }, true);
}

void LaserWeapon::Clean() {
  if (anim) anim->Play(IDEL);
  if (point) point->transform().localScale = glm::vec3(0.2f);
}

// --- The laser's glow on the plane ---------------------------------------------------------------

engine::Object* WeaponParticleBear::Shown(int id) const {
  auto it = parDic.find(id);
  engine::Object* o = it == parDic.end() ? nullptr : it->second.get();
  // A handle can outlast its object, so a destroyed glow counts as not shown, just like an
  // inactive one.
  return o && o->activeSelf() ? o : nullptr;
}

void WeaponParticleBear::SetParticle(int id) {
  ResetObj();
  // Only id 2 has a glow, and it is stored under 3, the id that Shown and the animation calls
  // need.
  if (id == 2) CreatePar(3, 75);
}

void WeaponParticleBear::ResetObj() {
  for (auto& [id, h] : parDic)
    if (engine::Object* o = h.get()) o->SetActive(false);
}

void WeaponParticleBear::CreatePar(int id, int layer) {
  auto it = parDic.find(id);
  // A glow that still exists is just switched on, so its sorting offset is added once; if its
  // object is gone, it is loaded again and the entry replaced.
  if (it != parDic.end() && it->second.get()) {
    it->second->SetActive(true);
    return;
  }
  engine::Object* o =
      ResLoadManager::Instance().ResLoad("VenomPlayer/LayserWeaponParticle_" + std::to_string(id));
  if (!o) return;
  o->transform().SetParent(&object(), false);
  o->transform().localPosition = glm::vec3(0);
  for (auto* r : o->GetComponentsInChildren<engine::SpriteRenderer>(true))
    r->SetSortingOrder(r->sortingOrder() + layer);
  o->transform().localScale = glm::vec3(1);
  parDic[id] = o->handle();
}

void WeaponParticleBear::PlayAnim(int id) {
  if (engine::Object* o = Shown(id))
    if (auto* a = o->GetComponent<engine::Animator>()) a->Play(ANIM_NAME);
}

void WeaponParticleBear::PlayAnimIdle(int id) {
  if (engine::Object* o = Shown(id))
    if (auto* a = o->GetComponent<engine::Animator>()) a->Play(IDEL);
}
