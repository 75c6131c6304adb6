/*
 * Runs the player's plane: it follows the finger, fires the main gun, carries two side weapons,
 * shows pickup visuals and plays the death and fly-out. Update reads the pointer, moves and tilts
 * the plane, eases its follow speed and then times the volleys. Press and release in a virus level
 * also switch shooting and the time scale. Models, weapons and visuals are held by handle, so one
 * destroyed elsewhere reads as null and is skipped or built again. Init sets the movement borders,
 * and Reset returns the plane to its starting state between battles.
 */
#include "battle/common/Player.h"

#include <algorithm>
#include <cmath>

#include "battle/common/PlayerManager.h"
#include "battle/common/ShooterChange.h"
#include "battle/common/Weapon.h"
#include "battle/cubes/PlaneShield.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrateUtil.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/Condition.h"
#include "core/pool/EffectHelper.h"
#include "core/res/ResLoadManager.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "data/TestData.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"

namespace {

using G = GameGlobalData;

constexpr int kModelLayer = 15;
constexpr int kFlyOutModelLayer = 14;

engine::Runtime& Rt() {
  return engine::Runtime::Current();
}

bool IsVirus() {
  return G::gameType == LevelType::Virus;
}

void SetTimeScale(float s) {
  Rt().time().SetTimeScale(s);
}

// A pickup visual, made (shown) the first time it is asked for and kept with the plane; null when its
// template cannot be built.
engine::Object* MadeEffect(engine::Handle<engine::Object>& slot, std::string_view path,
                           engine::Transform& parent) {
  // A slot whose object was destroyed reads as null, so the visual is built afresh.
  if (engine::Object* o = slot.get()) return o;
  auto* eff = EffectHelper::SpawnEffect<EffectComponent>(path);
  if (!eff) return nullptr;
  eff->transform().SetParent(&parent.object(), false);
  eff->transform().localPosition = glm::vec3(0);
  eff->OnPlay();
  slot = eff->object().handle();
  return &eff->object();
}

// Shows or hides a pickup visual; hiding one never made makes nothing.
void ShowEffect(engine::Handle<engine::Object>& slot, std::string_view path, engine::Transform& parent,
                bool isActive) {
  if (!isActive) {
    if (engine::Object* o = slot.get()) o->SetActive(false);
    return;
  }
  if (engine::Object* o = MadeEffect(slot, path, parent)) o->SetActive(true);
}

// Makes a pickup visual hidden when the plane has none yet; one already made keeps its state.
void WarmEffect(engine::Handle<engine::Object>& slot, std::string_view path, engine::Transform& parent) {
  if (slot.get()) return;
  if (engine::Object* o = MadeEffect(slot, path, parent)) o->SetActive(false);
}

constexpr const char* kRushPlane = "Effect/eff_item_rush_plane";
constexpr const char* kRushLine = "Effect/eff_item_rush_line";
constexpr const char* kItemFlash = "Effect/eff_item_get_flash";
constexpr const char* kMagnet = "Effect/eff_item_magnet";

}  // namespace

void Player::Awake() {
  InitAwake();
  _collider2D = object().GetComponent<engine::Collider2D>();
  _isTouch = false;
  _isShootWeapon = false;
  engine::Object* parent = tranShield ? tranShield : &object();
  if (engine::Object* shield = ResLoadManager::Instance().ResLoad("GameItem/plane_shield")) {
    // The shield hangs under tranShield when there is one, else under the plane itself. An object
    // without the component is destroyed at once, so it does not linger in the scene, and shield()
    // then gives null.
    if (auto* s = shield->GetComponent<PlaneShield>()) {
      s->OnInit(parent->transform());
      _shield = shield->handle();
    } else {
      engine::log::Error("GameItem/plane_shield carries no PlaneShield; the plane has no shield");
      shield->scene().Destroy(*shield);
    }
  }
}

void Player::Init(const PlayerVO& vo, engine::Transform* parent) {
  RoleBase::Init(vo, parent);
  auto& ui = UIViewManager::Instance();
  // The margins scale with the view: at a half height of 9.6 the plane stops 0.6 short of the
  // side, at 12 it stops 0.75 short.
  BORDER_X = ui.screenWideHalf() - 0.6f * ui.screenHeightHalf() / 9.6f;
  BottomY = ui.screenHeightHalf() * BORDER_Y / 9.6f;
  BottomYY = ui.screenHeightHalf() * BORDER_YY / 9.6f;
  _playerVO = vo;
  transform().localPosition = Condition::planeInitPos;
}

glm::vec3 Player::ScreenToWorld(glm::vec2 screen) const {
  if (engine::Camera* cam = UIViewManager::Instance().mainCamera()) return cam->ScreenToWorldPoint(screen);
  // No camera (a bare test world): the screen spans the view's world size around the origin.
  auto& ui = UIViewManager::Instance();
  // Without a view size the division below would be by zero, so the screen point is returned
  // unconverted.
  if (ui.uiWide <= 0 || ui.uiHeight <= 0) return glm::vec3(screen, 0);
  return {(screen.x / ui.uiWide - 0.5f) * ui.screenWide, (screen.y / ui.uiHeight - 0.5f) * ui.screenHeight,
          0};
}

// With `isWorld` set, `pos` is a screen point to be converted first; otherwise it is taken as
// already in world units. The lower and upper limits differ.
glm::vec3 Player::GetTouchPrePos(glm::vec3 pos, bool isWorld) const {
  if (isWorld) pos = ScreenToWorld(glm::vec2(pos));
  return {std::clamp(pos.x, -BORDER_X, BORDER_X), std::clamp(pos.y, -BottomY, BottomYY), 0};
}

// Adds the finger's movement since the last frame to the target, so the plane keeps its offset
// from the finger. A finger going from 1 to 1.5 moves a target of 2 to 2.5. Because the caller
// stores the clamped result, pushing past a border builds up no debt, and the plane turns back as
// soon as the finger does.
glm::vec3 Player::GetTouchCurPos(glm::vec3 pos, bool isWorld) {
  if (isWorld) pos = ScreenToWorld(glm::vec2(pos));
  _touchPrePos = pos;
  glm::vec3 t = _approachPos + (pos - _pressPrePos);
  return {std::clamp(t.x, -BORDER_X, BORDER_X), std::clamp(t.y, -BottomY, BottomYY), 0};
}

void Player::ApproachPos(glm::vec3 pos, float speed) {
  // Covers a share of the remaining distance: speed 10 at 0.02 s gives a fifth. The limit of 1
  // stops a long frame from overshooting the target.
  float k = std::min(speed * Rt().time().deltaTime(), 1.0f);
  transform().localPosition += (pos - transform().localPosition) * k;
}

// Ties the plane's present position to the finger's, so that a press anywhere does not make the
// plane jump.
void Player::Anchor(glm::vec2 screen) {
  _approachPos = transform().localPosition;
  _touchPrePos = _pressPrePos = GetTouchPrePos(glm::vec3(screen, 0), true);
}

void Player::Update() {
  float dt = Rt().time().deltaTime();
  if (auto* events = Rt().Find<engine::EventSystem>()) {
    glm::vec2 finger = events->pointerPosition();
    if (events->pointerDownThisFrame()) {
      Anchor(finger);
      isBacke = true;
      if (IsVirus()) {
        ApplicationFacade::Instance().SendNotification("BATTLE_GAMING_MARK", false);
        SetTimeScale(1);
        // Shooting starts once per touch; the flag is cleared again on release.
        if (!_isTouch) {
          _isTouch = true;
          SetShooting(true);
          SetWeaponsSetShooting(true);
        }
      }
    } else if (events->pointerUpThisFrame()) {
      if (IsVirus()) {
        ApplicationFacade::Instance().SendNotification("BATTLE_GAMING_MARK", true);
        // Virus levels run at a tenth of normal speed while the finger is up; the press branch
        // restores full speed.
        SetTimeScale(0.1f);
        _isTouch = false;
        SetShooting(false);
        startPosFlag = true;
      }
    } else if (events->pointerHeld()) {
      // Reset leaves _approachPos at zero to mean "not anchored". A finger already held down gives
      // no new press, so the anchor is set here instead.
      if (glm::length(_approachPos) < 0.00001f) Anchor(finger);
      glm::vec3 target = GetTouchCurPos(glm::vec3(finger, 0), true);
      _approachPos = target;
      ApproachPos(target, _approachSpeed);
      // Must follow GetTouchCurPos, which needs the previous finger position; from here on the
      // next frame measures from this one.
      _pressPrePos = _touchPrePos;
      SideFly(finger);
    }
  }
  SideFlyBack();
  float s = NORMAL_APPROACH_SPEED;
  for (const auto& [key, f] : _approachSpeedFactor) s *= f;
  // Only the number of slowing keys matters here, not the values stored with them.
  s *= VenomSlowFactor(_approachVenomSpeedFactor.size());
  // The speed eases towards its goal instead of jumping: at 0.02 s a frame it closes 14% of the
  // gap.
  _approachSpeed += (s - _approachSpeed) * std::min(dt * 7, 1.0f);

  // The main gun's loop: a volley, then a wait of the pattern's period in game time.
  if (_curIsFire) {
    _fireElapsed += dt;
    // At most one volley goes out per frame, and time beyond the period is dropped, since FireOnce
    // restarts the count at zero.
    if (_fireElapsed >= _waitForSeconds) FireOnce();
  }
}

void Player::SideFly(glm::vec2 finger) {
  // The first held frame after a release or Reset only records the finger, so the distance between
  // two touches does not tilt the plane.
  if (startPosFlag) {
    startFingerPos = finger;
    startPosFlag = false;
  }
  float dx = finger.x - startFingerPos.x;
  if (dx > 0) {
    // The tilt changes by 5 degrees per frame, whatever the frame's length. The limit is tested
    // before the step, so a tilt of -58 can still reach -63.
    if (bakcRotate.y > -60) bakcRotate.y -= 5;
    isBacke = true;
  } else if (dx < 0) {
    if (bakcRotate.y < 60) bakcRotate.y += 5;
    isBacke = true;
  }
  startFingerPos = finger;
}

void Player::SideFlyBack() {
  if (!isBacke) return;
  engine::Transform* spr = sprPlaneRenderer ? &sprPlaneRenderer->transform() : nullptr;
  // This is the quaternion's y part, the sine of half the angle, not degrees. The threshold of
  // 0.05 is a tilt of about 5.7 degrees, inside which the return stops. Without a sprite it reads
  // 0 and stops at once.
  float q = spr ? spr->localRotation.y : 0;
  if (q > 0.05f)
    bakcRotate.y -= backSpeed;
  else if (q < -0.05f)
    bakcRotate.y += backSpeed;
  else
    isBacke = false;
  if (spr) spr->localRotation = glm::angleAxis(glm::radians(bakcRotate.y), glm::vec3(0, 1, 0));
}

void Player::SlowDown(const std::string& key, float rating) {
  // A repeated key replaces its factor, while different keys multiply: 0.5 and 0.8 together leave
  // 0.4 of the speed.
  _approachSpeedFactor[key] = rating;
}

void Player::SlowVenomDown(const std::string& key) {
  // Called every frame a slower holds the plane: a key already there costs no allocation.
  if (_approachVenomSpeedFactor.find(key) == _approachVenomSpeedFactor.end())
    _approachVenomSpeedFactor.emplace(key, 0.03f);
}

float Player::VenomSlowFactor(std::size_t keys) {
  if (keys == 0) return 1;
  // The first key costs nearly everything: one leaves 0.07 of the speed, two 0.06, and three or
  // more the floor of 0.05, so the plane can still creep.
  return std::max(1 - (0.01f * static_cast<float>(keys) + 0.92f), 0.05f);
}

void Player::RecoverSpeed(const std::string& key) {
  // A key is removed from both lists, so callers need not know which kind of slowing it was; an
  // absent key does nothing.
  _approachSpeedFactor.erase(key);
  _approachVenomSpeedFactor.erase(key);
}

void Player::SetLayerDeep(engine::Object& o, int layer) {
  o.layer = layer;
  for (const auto& ch : o.children()) SetLayerDeep(*ch, layer);
}

engine::Object* Player::curModel() const {
  auto it = _modelDic.find(_curDicId);
  return it == _modelDic.end() ? nullptr : it->second.get();
}

void Player::SetModelLayer(int layer) {
  if (engine::Object* m = curModel()) SetLayerDeep(*m, layer);
}

void Player::CreateModel(int id) {
  // Models are kept by template path and only hidden when another is chosen, so going back to one
  // builds nothing. The old model must be hidden before _curDicId changes, because curModel()
  // looks it up by that id.
  if (engine::Object* m = curModel()) m->SetActive(false);
  _curDicId = "Aircrafts/Aircraft_" + GameDataHelper::Instance().GetPlaneResID(id);
  if (engine::Object* m = curModel()) {
    m->SetActive(true);
    m->transform().SetLocalEulerAngles({-90, 0, 0});
    // A kept model may still have the layer EndAnim gave it, so the layer is set again along with
    // the angles.
    SetLayerDeep(*m, kModelLayer);
    return;
  }
  engine::Object* m = ResLoadManager::Instance().ResLoad(_curDicId);
  if (!m) return;
  engine::Object& parent = sprPlaneRenderer ? sprPlaneRenderer->object() : object();
  m->transform().SetParent(&parent, false);
  m->transform().localScale = glm::vec3(0.01f);
  m->transform().localPosition = glm::vec3(0);
  m->transform().SetEulerAngles({-90, 0, 0});
  SetLayerDeep(*m, kModelLayer);
  _modelDic[_curDicId] = m->handle();
}

void Player::SetObjEnable(bool isEnable) {
  // The two tails exclude each other: modelTail shows for the fly-out, playerTail in normal
  // flight.
  if (modelTail) modelTail->SetActive(isEnable);
  if (playerTail) playerTail->SetActive(!isEnable);
}

void Player::SetPlaneSprite(int id) {
  SetObjEnable(false);
  CreateModel(id);
}

void Player::Reset(bool isTouch) {
  // Running tweens are stopped before the position is set, or a fly-out still under way would
  // carry the plane off again.
  engine::TweenManager::Current().Kill(object());
  EndTween();
  transform().localPosition = Condition::planeInitPos;
  _touchPrePos = _pressPrePos = glm::vec3(0);
  SetEnabled(false);
  _isTouch = isTouch;
  SetCollider2DEnable(true);
  if (objFire) objFire->SetActive(false);
  _approachSpeed = NORMAL_APPROACH_SPEED;
  _approachSpeedFactor.clear();
  // A slowing virus gone without taking its entry back must not slow the next battle.
  _approachVenomSpeedFactor.clear();
  if (anim) anim->Play(RECOVER);
  _isDead = false;
  _approachPos = glm::vec3(0);
  if (WeaponParticle) WeaponParticle->ResetObj();
  // A shield left paused by a battle that was left must not stand over the next one.
  if (PlaneShield* s = shield()) s->OnStop();
  SetObjEnable(false);
  if (engine::Object* m = curModel()) {
    SetLayerDeep(*m, kModelLayer);
    engine::TweenManager::Current().Kill(*m);
    // Set directly after the model's tweens are killed, so the pose does not depend on EndTween's
    // zero-length turn having run.
    m->transform().SetLocalEulerAngles({-90, 0, 0});
  }
  if (sprPlaneRenderer) sprPlaneRenderer->transform().localRotation = glm::quat(1, 0, 0, 0);
  startPosFlag = true;
  bakcRotate = glm::vec3(0);
  isBacke = false;
}

void Player::EndTween() {
  engine::Tween::RotateLocal(object(), {0, 0, 0}, 0);
  if (engine::Object* m = curModel()) engine::Tween::RotateLocal(*m, {-90, 0, 0}, 0);
}

void Player::DOMoveY(float y) {
  engine::Tween::MoveY(object(), y, 0.1f);
}

// --- Firing -------------------------------------------------------------------------------------

void Player::SetShooter(const ShooterVO& vo, bool isChange) {
  RoleBase::SetShooter(vo, isChange);
  _playerVO.shooter = vo;
  // The time already waited is kept: with 0.3 s elapsed, a new period of 0.2 s is due on the next
  // Update while firing.
  _waitForSeconds = _shooter ? _shooter->distance() : 0;
}

void Player::FireOnce() {
  // Restarted even without a shooter, so an empty gun simply waits another period.
  _fireElapsed = 0;
  if (!_shooter) return;
  _shooter->Fire();
  volleys += 1;
  if (auto* gun = dynamic_cast<ShooterChange*>(_shooter.get()))
    bulletsFired += static_cast<int>(gun->curfireCountFrame());
  // A pattern changed by SetShooter waits its own period from this volley on.
  _waitForSeconds = _shooter->distance();
}

void Player::SetShooting(bool isPlay) {
  // A start asked for outside the Gaming state falls through to the stop below, which ends a
  // running loop and hides the fire.
  if (isPlay && G::GameState == GameState::Gaming) {
    if (objFire) objFire->SetActive(true);
    if (_curIsFire) return;  // one loop at a time: a second start does not double the rate
    _curIsFire = true;
    FireOnce();
    return;
  }
  _curIsFire = false;
  if (objFire) objFire->SetActive(false);
}

void Player::ResetShoot() {
  _touchPrePos = GetTouchPrePos(glm::vec3(TestData::clickStartPos, 0), true);
  SetShooting(true);
}

void Player::Protect() {
  SetShooting(true);
  // Clearing the flag lets the next SetWeaponsSetShooting(true) reach the side weapons again.
  _isShootWeapon = false;
}

// --- Side weapons --------------------------------------------------------------------------------

Weapon* Player::weapon(int slot) const {
  // The slot is not range-checked; it must be 0 or 1.
  engine::Object* o = _weapons[static_cast<std::size_t>(slot)].get();
  return o ? o->GetComponent<Weapon>() : nullptr;
}

void Player::SetWeaponsSetShooting(bool isShoot) {
  if (_hasDefault) return;
  if (!isShoot) {
    for (int i = 0; i < 2; ++i)
      if (Weapon* w = weapon(i)) w->SetShooting(false);
    if (WeaponParticle) WeaponParticle->PlayAnimIdle(G::PreWeaponID + 1);
    return;
  }
  // Further starts are ignored while this flag stands; InitWeapons and Protect clear it.
  if (_isShootWeapon) return;
  _isShootWeapon = true;
  // An empty slot (no weapon mounted yet) is skipped rather than reached through.
  for (int i = 0; i < 2; ++i)
    if (Weapon* w = weapon(i)) w->SetShooting(true);
  if (WeaponParticle) WeaponParticle->PlayAnim(G::PreWeaponID + 1);
}

void Player::ChangeWeapon(const std::array<ShooterVO, 2>& vos) {
  _hasDefault = G::WeaponID < 0;
  if (_hasDefault) return;
  _playerVO.weapons = vos;
  // The old weapons must go first, because InitWeapons overwrites their handles and they would
  // stay in the scene with nothing to remove them. The new records are stored before that, as
  // InitWeapons reads them from _playerVO.
  RecycleWeaponObj();
  InitWeapons(_playerVO);
}

void Player::InitWeapons(const PlayerVO& vo) {
  _hasDefault = G::WeaponID < 0;
  _isShootWeapon = false;
  // A record with no weapon behind it (id -1) mounts nothing: there is no weapon template 0.
  if (_hasDefault || G::PreWeaponID < 0 || !vo.weapons) return;
  // Templates are numbered from 1: PreWeaponID 0 loads player_weapon_1.
  std::string path = "VenomPlayer/player_weapon_" + std::to_string(G::PreWeaponID + 1);
  for (int i = 0; i < 2; ++i) {
    Weapon* w = ResLoadManager::Instance().ResLoad<Weapon>(path);
    if (!w) {
      engine::log::Error("{} carries no Weapon; slot {} stays empty", path, i);
      continue;
    }
    w->Init(i, vo, shooterOtherPosArry[static_cast<std::size_t>(i)]);
    w->SetShooter((*vo.weapons)[static_cast<std::size_t>(i)], false);
    _weapons[static_cast<std::size_t>(i)] = w->object().handle();
  }
  if (WeaponParticle) WeaponParticle->SetParticle(G::PreWeaponID);
}

void Player::SetWeapon(const std::array<ShooterVO, 2>& vo, bool) {
  if (G::WeaponID < 0) return;
  _playerVO.weapons = vo;
  // The mounted weapons stay and only their shooters change; ChangeWeapon is the one that rebuilds
  // them.
  for (int i = 0; i < 2; ++i)
    if (Weapon* w = weapon(i)) w->SetShooter(vo[static_cast<std::size_t>(i)], false);
}

void Player::RecycleWeaponObj() {
  for (auto& h : _weapons) {
    if (engine::Object* o = h.get()) {
      // The timer is cancelled while the weapon still exists, before its object is destroyed.
      if (Weapon* w = o->GetComponent<Weapon>()) w->TimerCancel();
      o->scene().Destroy(*o);
    }
    h = nullptr;
  }
}

// --- Pickup visuals ------------------------------------------------------------------------------

void Player::WarmItemEffects() {
  WarmEffect(_effRushLight, kRushPlane, transform());
  // The line hangs under the sprite layer instead of the plane, so it does not move or turn with
  // it. The slot, path and parent must match those in SetItemRushEff, which shows what is made
  // here.
  WarmEffect(_effRushLine, kRushLine, UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75));
  WarmEffect(_effItemFlash, kItemFlash, transform());
  WarmEffect(_effMagnet, kMagnet, transform());
}

void Player::SetItemRushEff(bool isActive) {
  ShowEffect(_effRushLight, kRushPlane, transform(), isActive);
  ShowEffect(_effRushLine, kRushLine, UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75), isActive);
}

void Player::SetItemFlashEff(bool isActive) {
  ShowEffect(_effItemFlash, kItemFlash, transform(), isActive);
}

void Player::SetItemMagnetEff(bool isActive) {
  ShowEffect(_effMagnet, kMagnet, transform(), isActive);
}

PlaneShield* Player::shield() const {
  engine::Object* o = _shield.get();
  return o ? o->GetComponent<PlaneShield>() : nullptr;
}

void Player::SetItemShield(bool isActive, float duration) {
  if (PlaneShield* s = shield()) {
    if (isActive)
      s->OnPlay(duration);
    else
      s->OnStop();
  } else if (!isActive) {
    // With no shield there is no OnStop to call, so the flag is cleared directly.
    G::isShield = false;
  }
  G::IsHurt = isActive;
}

bool Player::shieldShown() const {
  PlaneShield* s = shield();
  return s && s->object().activeSelf();
}

void Player::SetMagnetCollider(bool isActive, float radius) {
  // Switching off returns the radius to 1, not 0, so the collider keeps a small reach.
  if (colliderMagnet) colliderMagnet->SetRadius(isActive ? radius : 1.0f);
}

void Player::SetCollider2DEnable(bool enable) {
  if (_collider2D) _collider2D->SetEnabled(enable);
}

void Player::StopFade() {
  if (_renderers.empty()) return;
  // Only the first renderer's object has its tweens killed and its colour put back to opaque
  // white.
  engine::TweenManager::Current().Kill(_renderers[0]->object());
  _renderers[0]->SetColor(glm::vec4(1));
}

// --- Death and fly-out ---------------------------------------------------------------------------

void Player::Die() {
  if (anim) anim->Play(DIE);
  VibrateUtil::Medium();
  _isDead = true;
  if (auto* eff = EffectHelper::SpawnEffect<EffectComponent>("Effect/eff_plane_die")) {
    // The explosion hangs under the layer, not the plane, so it is placed by the plane's world
    // position and does not follow the plane afterwards.
    eff->transform().SetParent(&UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75).object(), false);
    eff->transform().SetPosition(transform().position());
    eff->OnPlay();
  }
  // The plane may die while a raised finger has slowed time to 0.1.
  SetTimeScale(1);
}

void Player::EndAnim() {
  float h = UIViewManager::Instance().screenHeightHalf();
  SetModelLayer(kFlyOutModelLayer);
  SetObjEnable(true);
  isBacke = false;
  if (sprPlaneRenderer) sprPlaneRenderer->transform().SetRotation(glm::quat(1, 0, 0, 0));
  bool left = transform().localPosition.x < 0;
  // The height picks the route. With a half height of 9, a plane at y 3 or lower flies to y 6
  // first and then leaves on a path mirrored by its side; a higher one flies to y 9.
  if (transform().localPosition.y <= h / 3)
    FlyOut({0, h - h / 3, -3}, -100, {1, -3, -18}, {left ? 0.5f : -0.5f, -2.5f, -19}, 50, true, left);
  else
    FlyOut({0, h, -3}, -110, {1, -2 - h, -31}, {1, -2 - h, -28}, 30, false, left);
}

void Player::FlyOut(glm::vec3 target, float turn, glm::vec3 far, glm::vec3 end, float farSpeed, bool bottom,
                    bool left) {
  // The first leg runs at 80 units a second on average, so a distance of 8 takes 0.1 s.
  float d = glm::distance(transform().position(), target);
  float duration = d / 80;
  glm::vec2 dir = glm::vec2(target) - glm::vec2(transform().localPosition);
  // Normalising a zero vector would give no valid direction, so a plane already at the target
  // keeps its rotation. The angle is measured from straight up: a target directly to the right
  // turns the plane by -90 degrees.
  if (glm::length(dir) > 1e-6f) {
    dir = glm::normalize(dir);
    transform().localRotation = glm::angleAxis(std::atan2(-dir.x, dir.y), glm::vec3(0, 0, 1));
  }
  engine::Tween::Rotate(object(), {-80, 0, 0}, duration);
  engine::Handle<engine::Object> self = object().handle();
  engine::Tween::MoveLocal(object(), target, duration)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([this, self, turn, far, end, farSpeed, bottom, left] {
        // The callback uses members through `this`, so the handle is checked first in case the
        // plane was destroyed during the leg.
        if (!self.get()) return;
        AudioManager::Instance().PlaySpeciSound("Sound/sfx_start_01");
        // `far` only sets how long the second leg lasts, while the move itself goes to `end`. A
        // distance of 25 at farSpeed 50 takes 0.5 s.
        float d2 = glm::distance(transform().position(), far);
        PlayerManager::Instance().ResetWeaponSlip();
        if (WeaponParticle) WeaponParticle->ResetObj();
        engine::Tween::Rotate(object(), {turn, 0, 0}, 0.5f).OnComplete([] {
          // The result is announced when this half-second turn ends, whether or not the second leg
          // is still running.
          ApplicationFacade::Instance().SendNotification("GAME_RESULT", true);
        });
        if (engine::Object* m = curModel()) {
          float yaw = bottom ? (left ? 180.0f : -180.0f) : 180.0f;
          engine::Tween::RotateLocal(*m, {-90, yaw, 0}, bottom ? 1.8f : 1.0f);
        }
        engine::Tween::MoveLocal(object(), end, d2 / farSpeed)
            .SetEase(bottom ? engine::Ease::InSine : engine::Ease::OutCubic)
            .OnComplete([this, self] {
              if (self.get()) EndTween();
            });
      });
}
