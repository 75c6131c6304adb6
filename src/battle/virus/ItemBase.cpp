/*
 * Moves a pickup and ends it by one of two timers, both of which lead to Clean. Init starts the
 * drift and the life timer; a touch by the player reaches PlayItem, which swaps the life timer for
 * the effect timer. The flag _isAffectingPlayer tells Clean whether an effect still has to be
 * undone, and _isDirty marks the item as finished until Init runs again. Items at work are listed
 * in PlayerManager's ItemsInEffect, where a second pickup of the same class finds the running one.
 */
#include "battle/virus/ItemBase.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <typeinfo>

#include "battle/common/Player.h"
#include "battle/common/PlayerManager.h"
#include "core/base/Notify.h"
#include "data/GameGlobalData.h"
#include "economy/DailyTaskHandle.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

using G = GameGlobalData;

namespace {

engine::TimerService& Timers() {
  return engine::Runtime::Current().timers();
}

// Positive degrees turn counterclockwise and the length is kept: (0, -2.5) by 60 gives about
// (2.17, -1.25).
glm::vec2 Rotate(glm::vec2 v, float degrees) {
  float r = glm::radians(degrees);
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void ItemBase::Awake() {
  AwakeInit();
  // Room for the icon that follows a caught pickup.
  EventItemCountDownUpdate.Reserve(1);
  EventItemTimeOut.Reserve(1);
  // Without a child named Icon the pointer stays null, so every use of _icon checks it first.
  if (engine::Object* icon = object().FindChild("Icon")) _icon = icon->GetComponent<engine::SpriteRenderer>();
}

engine::Handle<engine::Object> ItemBase::IconOwner() {
  return object().handle();
}

Player* ItemBase::target() const {
  return _target.get();
}

bool ItemBase::iconShown() const {
  return _icon && _icon->enabled();
}

void ItemBase::Init(glm::vec3 position, CoinManager::ItemType type, glm::vec2 direction, bool isPlayer) {
  _type = type;
  // A pickup may have been cleaned before, so the flags of its last use must go: a leftover
  // _isDirty would stop both its movement and its collection.
  _isDirty = _isAffectingPlayer = _isPaused = false;
  SetActive(true);
  if (_icon) _icon->SetEnabled(true);
  transform().localPosition = position;
  if (isPlayer) {
    float angle =
        static_cast<float>(engine::Runtime::Current().random().Range(-kInitDirectAngle, kInitDirectAngle));
    SetMoveSpeed(angle, {0.0f, -kSpeed});
  } else {
    // The vertical part is 1 or -1, so the vector has a length to normalize even when direction.x
    // is 0. Types up to 4 go down, the rest up.
    float up = static_cast<int>(type) <= 4 ? -1.0f : 1.0f;
    glm::vec2 d(-direction.x, up);
    glm::vec2 v = glm::normalize(d) * kSpeed;
    _originMoveSpeed = _curMoveSpeed = glm::vec3(v, 0.0f);
  }
  // The life timer of an earlier use would otherwise clean the item in the middle of its new life.
  StopAutoKill();
  float life = kLifeSeconds + static_cast<float>(DurationOffset);
  _autoKillTimer = Timers().Register(
      life, [this] { Clean(); },
      {.onUpdate = [this](float elapsed) { AutoKillUpdate(elapsed); }, .owner = object().handle()});
  // Appends to one comma-ended text: types 4 and then 7 add "4,7,".
  G::GetDropItemsInGame += std::to_string(static_cast<int>(type)) + ",";
  OnInit();
}

void ItemBase::SetMoveSpeed(float degrees, glm::vec2 speed) {
  glm::vec2 v = Rotate(speed, degrees);
  _originMoveSpeed = _curMoveSpeed = glm::vec3(v, 0.0f);
}

void ItemBase::Update() {
  if (_isPaused || _isDirty) return;
  Moving(engine::Runtime::Current().time().deltaTime());
}

void ItemBase::Moving(float dt) {
  SetMovingPos(transform().localPosition + _curMoveSpeed * dt);
}

void ItemBase::SetMovingPos(glm::vec3 pos) {
  transform().localPosition = pos;
}

// Mirrors the velocity at the wall's normal: (1.5, -2) against normal (1, 0) becomes (-1.5, -2).
// The sign of the normal makes no difference. A near-zero normal or result is left alone, since
// normalizing it would divide by zero, and scaling back to kSpeed keeps rounding from changing the
// speed over many bounces.
void ItemBase::OnCollisionEnter2D(const engine::Collision2D& c) {
  if (!c.other) return;
  const std::string& tag = c.other->tag();
  if (tag != TAG_WALLTOP && tag != TAG_WALLLEFT && tag != TAG_WALLRIGHT && tag != TAG_WALLBUTTOM) return;
  glm::vec2 v(_curMoveSpeed);
  glm::vec2 n = c.normal;
  if (glm::dot(n, n) < 1e-12f) return;
  n = glm::normalize(n);
  glm::vec2 r = v - 2.0f * glm::dot(v, n) * n;
  if (glm::dot(r, r) < 1e-12f) return;
  _curMoveSpeed = glm::vec3(glm::normalize(r) * kSpeed, 0.0f);
}

// Above kBlinkSeconds the icon stays on; below it, even steps of _blinkPeriod show it and odd ones
// hide it. With 2.8 seconds left, 2.8 / 0.17 floors to 16 and it shows; with 2.9 it floors to 17
// and it is hidden.
void ItemBase::AutoKillUpdate(float elapsed) {
  if (!_icon) return;
  float remaining = kLifeSeconds + static_cast<float>(DurationOffset) - elapsed;
  bool shown = remaining > kBlinkSeconds || static_cast<long>(std::floor(remaining / _blinkPeriod)) % 2 == 0;
  _icon->SetEnabled(shown);
}

void ItemBase::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag(TAG_PLAYER)) return;
  if (G::isDie || G::GameState != GameState::Gaming) return;
  if (_isDirty || _isAffectingPlayer) return;
  Player* player = other.object().GetComponentInParent<Player>();
  auto& inEffect = PlayerManager::Instance().ItemsInEffect;
  // Compares the dynamic class, not _type, so two pickups of one class count as the same kind
  // whatever their type number.
  auto same = std::find_if(inEffect.begin(), inEffect.end(),
                           [&](ItemBase* item) { return item != this && typeid(*item) == typeid(*this); });
  if (same != inEffect.end()) {
    ItemBase* running = *same;
    // The running item takes over the new touch: full time again, the new target, and its hook
    // called once more. This pickup is then cleaned without ever having been in effect, so its own
    // OnTimeOut is not called.
    running->RefreshEffectTime();
    if (player) _target = player->handle<Player>();
    running->OnTouchPlayer(player);
    Clean();
  } else {
    PlayItem(&other, 0);
  }
  DailyTaskHandle::Instance().AddProgress(DailyTaskType::GetItem_20, 1);
}

void ItemBase::PlayItem(engine::Collider2D* collider, float extraSeconds) {
  auto& inEffect = PlayerManager::Instance().ItemsInEffect;
  // Listed once even if the same item is played again.
  if (std::find(inEffect.begin(), inEffect.end(), this) == inEffect.end()) inEffect.push_back(this);
  _isAffectingPlayer = true;
  if (collider)
    if (Player* p = collider->object().GetComponentInParent<Player>()) _target = p->handle<Player>();
  OnTouchPlayer(_target.get());
  notify::Send("BATTLE_GAIN_ITEM", static_cast<ItemBase*>(this));
  StartTimer(EffectDuration() + extraSeconds);
  SetActive(false);
  // The effect may outlast what was left of the drift; a life timer still running would then call
  // Clean and cut the effect short.
  StopAutoKill();
}

void ItemBase::StartTimer(float duration) {
  // A restart must drop the old timer, or its callback would end the effect at the earlier time.
  if (_closeTimer) Timers().Cancel(_closeTimer);
  _closeTimer = Timers().Register(
      duration, [this] { TimeOut(); },
      {.onUpdate = [this](float elapsed) { UpdateCountDown(elapsed); }, .owner = object().handle()});
}

void ItemBase::UpdateCountDown(float elapsed) {
  // Extra seconds are not part of the reported whole: with 6 seconds plus 2 extra, elapsed can
  // pass the whole.
  EventItemCountDownUpdate.Invoke(elapsed, EffectDuration());
}

void ItemBase::RefreshEffectTime() {
  StartTimer(EffectDuration());
}

void ItemBase::TimeOut() {
  ProcessTimeOut();
  Clean();
}

// The flag falls first, so a Clean during or after this call does not undo the effect twice. The
// target is released last because OnTimeOut may still need it.
void ItemBase::ProcessTimeOut() {
  _isAffectingPlayer = false;
  EventItemTimeOut.Invoke();
  OnTimeOut();
  _target = {};
}

void ItemBase::StopAutoKill() {
  if (_autoKillTimer && !Timers().IsDone(_autoKillTimer)) Timers().Cancel(_autoKillTimer);
  _autoKillTimer = {};
}

void ItemBase::StopTimer() {
  if (_closeTimer && !Timers().IsDone(_closeTimer)) {
    // The effect is cut off before its time, so it is undone here. When called by way of TimeOut
    // the flag is already false and this is skipped.
    if (_isAffectingPlayer) ProcessTimeOut();
    Timers().Cancel(_closeTimer);
  }
  _closeTimer = {};
  _isDirty = true;
  StopAutoKill();
}

void ItemBase::Pause() {
  _isPaused = true;
  engine::TweenManager::Current().Pause(object());
  if (_closeTimer && !Timers().IsDone(_closeTimer)) Timers().Pause(_closeTimer);
  if (_autoKillTimer && !Timers().IsDone(_autoKillTimer)) Timers().Pause(_autoKillTimer);
  OnPause();
}

// Resumes just the timers that are paused; an empty handle is passed over.
void ItemBase::Continue() {
  _isPaused = false;
  engine::TweenManager::Current().Play(object());
  if (_closeTimer && Timers().IsPaused(_closeTimer)) Timers().Resume(_closeTimer);
  if (_autoKillTimer && Timers().IsPaused(_autoKillTimer)) Timers().Resume(_autoKillTimer);
  OnContinue();
}

void ItemBase::Clean() {
  VenomGameItem::Clean();
  engine::TweenManager::Current().Kill(object());
  SetActive(false);
  // Must come before the listeners are removed, as an effect cut short here still sends
  // EventItemTimeOut to them.
  StopTimer();
  OnClean();
  EventItemCountDownUpdate.RemoveAllListeners();
  EventItemTimeOut.RemoveAllListeners();
  // Changes the shared list, so a loop over ItemsInEffect that calls Clean has to walk a copy.
  std::erase(PlayerManager::Instance().ItemsInEffect, this);
}

void ItemBase::SetActive(bool isActive) {
  object().SetActive(isActive);
}

void ItemBase::OnDestroy() {
  // No list keeps a pickup whose pool went away.
  if (PlayerManager::HasInstance()) std::erase(PlayerManager::Instance().ItemsInEffect, this);
}
