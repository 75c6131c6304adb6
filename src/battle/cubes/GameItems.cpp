/*
 * Carries out what each pickup does when it is collected, and registers the kinds for their
 * templates. Loot kinds read a payload when shown, then on touch send a notification, raise a
 * counter, flash the plane and go back to their pool. Power-ups share TimedGameItem:
 * TriggerCallback starts the timer, hands a record to PlayerManager and calls EffectOn, and
 * OnClear later calls EffectOff. Because the pickup rests while its effect runs, the effect's
 * state lives in GameGlobalData and PlayerManager, and the timer handles stay in the pickup and
 * the record.
 */
#include "battle/cubes/GameItems.h"

#include <algorithm>
#include <any>
#include <glm/gtc/quaternion.hpp>

#include "battle/common/PlayerManager.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/GoldLevelHelp.h"
#include "core/audio/AudioManager.h"
#include "core/base/Notify.h"
#include "core/widgets/SpriteAnimation.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "economy/DailyTaskHandle.h"
#include "engine/Runtime.h"
#include "engine/physics/Body2D.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/time/Random.h"

using G = GameGlobalData;

namespace {

void Flash() {
  PlayerManager::Instance().SetItemFlash(true);
}

void Sound(const char* path) {
  AudioManager::Instance().PlaySound(path);
}

void Release(engine::Body2D* body) {
  if (body) body->SetKinematicWithVelocityZero(false);
}

}  // namespace

// --- the coin ---

void GoldItem::ReadPayload(const GameItemArg& arg) {
  _gold = std::any_cast<double>(arg.obj);
}

void GoldItem::UpdateOwn(float) {
  if (animSprite) animSprite->OnUpdate();
}

void GoldItem::Pull(float time) {
  // A new 0.1-second linear move to the plane's position of this update, of which this update's time
  // is the first step; the next update starts a newer one from where this one left it.
  engine::Transform* leader = PlayerManager::Instance().GetLeader();
  // Without a plane the coin stays where it is for this update.
  if (!leader) return;
  // The local positions are subtracted directly, so coin and plane must share one local space.
  glm::vec2 to = glm::vec2(leader->localPosition) - glm::vec2(transform().localPosition);
  // With the plane 60 units away and an update of 0.02 s, the step is 0.2 of the way, 12 units; if
  // the plane stands still, the next covers 0.2 of the remaining 48. The cap at 1 keeps an update
  // longer than 0.1 s from overshooting.
  MoveTowardsPlane(glm::length(to) * std::min(1.0f, time / kPullTime));
}

void GoldItem::TriggerCallback(double value) {
  // The factor is read on collection, not on spawning: a coin of 8 dropped earlier pays 16 if
  // double gold is running now.
  notify::Send("TEMP_GOLD_ADD", value * G::doubleGold);
  Flash();
  Sound("Sound/getcoin");
  G::goldGainCount += 1;
  OnRecycle();
}

// A direct grant never goes through ReadPayload, so the value comes as an argument and _gold is
// not used.
void GoldItem::SetTriggerPlayer(double value) {
  Release(rigidbodyItem);
  TriggerCallback(value);
}

// --- the coin heap ---

void GoldHeapItem::ReadPayload(const GameItemArg& arg) {
  _gold = std::any_cast<double>(arg.obj);
}

void GoldHeapItem::TriggerPlane(engine::Collider2D&) {
  G::goldGainCount += 1;
  notify::Send("TEMP_GOLD_ADD", _gold * G::doubleGold);
  Flash();
  Sound("Sound/getcoin");
  OnRecycle();
}

// --- the diamond ---

void DiamondItem::OnAwake() {
  GameItem::OnAwake();
  // A transform that is already set is kept; the sprite's is only the fallback. With neither,
  // UpdateOwn skips the spin.
  if (!_tranDianomd && sprRenderer) _tranDianomd = &sprRenderer->transform();
}

void DiamondItem::ReadPayload(const GameItemArg& arg) {
  _value = std::any_cast<float>(arg.obj);
  // The draws 50 to 99 spin one way and 0 to 49 the other, so both are equally likely.
  _dir = engine::Runtime::Current().random().Range(0, 100) >= 50 ? 100.0f : -100.0f;
}

void DiamondItem::UpdateOwn(float time) {
  if (!_tranDianomd) return;
  // The turn is scaled by the update's time: at 100 degrees a second, 0.02 s adds 2 degrees.
  _tranDianomd->localRotation =
      _tranDianomd->localRotation * glm::angleAxis(glm::radians(_dir * time), glm::vec3(0, 0, 1));
}

void DiamondItem::TriggerCallback(float value) {
  G::diamondGainCount += 1;
  notify::Send("TEMP_DIAMOND_ADD", value);
  Flash();
  Sound("Sound/getdiamond");
  OnRecycle();
}

void DiamondItem::SetTriggerPlayer(float value) {
  Release(rigidbodyItem);
  TriggerCallback(value);
}

// --- the plane gift ---

void PlaneItem::TriggerPlane(engine::Collider2D&) {
  G::planeGainCount += 1;
  notify::Send("TEMP_PLANE_GIFT_ADD");
  Flash();
  Sound("Sound/getitem");
  OnRecycle();
}

// --- the power-ups ---

namespace {

engine::TimerService& Timers() {
  return engine::Runtime::Current().timers();
}

// Takes the handle by reference and empties it, so a second call does nothing.
void Cancel(engine::TimerHandle& h) {
  if (h) Timers().Cancel(h);
  h = {};
}

}  // namespace

template <class T>
void TimedGameItem<T>::ReadPayload(const GameItemArg& arg) {
  _duration = std::any_cast<float>(arg.obj);
}

template <class T>
void TimedGameItem<T>::SetTriggerPlayer(float time) {
  Release(this->rigidbodyItem);
  // Must be set before TriggerCallback, which reads it for the timer; a pooled copy may still hold
  // the seconds of an earlier use.
  _duration = time;
  TriggerCallback();
}

template <class T>
void TimedGameItem<T>::TriggerPlane(engine::Collider2D&) {
  TriggerCallback();
  // Together with the last line of TriggerCallback this counts a touch exactly once: a magnet
  // counts there, touched or granted, and a shield counts here, so a granted shield adds nothing.
  if (!CountsEveryGrant()) DailyTaskHandle::Instance().AddProgress(DailyTaskType::GetItem_20, 1);
}

template <class T>
void TimedGameItem<T>::TriggerCallback() {
  BeforeTimer();
  // The pickup rests in its pool for the app's lifetime; the timer goes with it should it ever be
  // destroyed.
  engine::TimerOptions options;
  options.owner = this->object().handle();
  _timer = Timers().Register(
      _duration, [this] { OnClear(); }, options);
  // The record keeps its own copy of the timer handle, which stays usable if this pickup is
  // collected again and _timer is overwritten.
  ItemEffect effect{_timer, {}, [this] { OnClear(); }};
  // Must come before the record is moved away below: the super rush still writes its second timer
  // into it.
  AfterTimer(effect);
  // A running effect of the kind is replaced: its timers are cancelled without undoing it.
  PlayerManager::Instance().AddItemEffect<T>(std::move(effect));
  Flash();
  if (PlaysPickupSound()) Sound("Sound/getitem");
  EffectOn();
  this->OnRecycle();
  if (CountsEveryGrant()) DailyTaskHandle::Instance().AddProgress(DailyTaskType::GetItem_20, 1);
}

template <class T>
void TimedGameItem<T>::OnClear() {
  // OnClear can come from the timer's end or through the record; cancelling first keeps the timer
  // from firing later and switching the effect off again.
  Cancel(_timer);
  EffectOff();
}

// The template's member functions are defined only in this .cpp, so a new timed kind needs its own
// line here or its users fail to link.
template class TimedGameItem<DoubleAtkItem>;
template class TimedGameItem<MagnetItem>;
template class TimedGameItem<ShieldItem>;
template class TimedGameItem<SuperItem>;
template class TimedGameItem<DoubleGoldItem>;

namespace {

void SendBadge(int id) {
  notify::Send("BATTLE_VIEW_ITEM", id);
}

}  // namespace

void DoubleAtkItem::EffectOn() {
  // Sent before the early return, so a repeat pickup still announces itself.
  SendBadge(id);
  // A double attack already running keeps its firing pattern.
  if (G::Addfirespeed != 0) return;
  G::Addfirespeed = kFireSpeed;
  G::Bullettimes = kBulletTimes;
  PlayerManager::Instance().ChangeLeaderShooter(ShooterType::Super, true, true);
}

void DoubleAtkItem::EffectOff() {
  // A dead plane stays silent; behind the result screen the plane's gun refuses to start anyway.
  PlayerManager::Instance().ChangeLeaderShooter(ShooterType::Change, false, !G::isDie);
  // Zero is what EffectOn takes as not running; if it stayed at 50, the next double attack would
  // leave the shooter unchanged.
  G::Addfirespeed = 0;
  G::Bullettimes = 1;
}

void MagnetItem::EffectOn() {
  SendBadge(id);
  PlayerManager::Instance().SetMagnet(true);
}

void MagnetItem::EffectOff() {
  PlayerManager::Instance().SetMagnet(false);
}

void ShieldItem::EffectOn() {
  SendBadge(id);
  // Hands over the same seconds the effect timer was started with.
  PlayerManager::Instance().SetItemShield(true, _duration);
}

void ShieldItem::EffectOff() {
  PlayerManager::Instance().SetItemShield(false);
}

void SuperItem::BeforeTimer() {
  G::isSuper = true;
}

void SuperItem::AfterTimer(ItemEffect& effect) {
  // A pooled copy may still hold the speed timer of its previous rush, which must not end the new
  // one early.
  Cancel(_timerFinish);
  _timerFinish = GameDataHelper::Instance().SetGamingSpeed(_duration);
  effect.timerFinish = _timerFinish;
}

void SuperItem::EffectOn() {
  PlayerManager::Instance().SetSuperRush(true);
  SendBadge(id);
  notify::Send("BG_VIEW_SPEEDUP", true);
  Sound("Sound/getitem");
  AudioManager::Instance().PlaySpeciSound("Sound/sprint");
}

void SuperItem::EffectOff() {
  // The speed timer goes first, so that it cannot fire after the rush has been undone.
  Cancel(_timerFinish);
  G::isSuper = false;
  PlayerManager::Instance().SetSuperRush(false);
  notify::Send("BG_VIEW_SPEEDUP", false);
  GameDataHelper::Instance().SetGamingSpeed(0);
}

void DoubleGoldItem::EffectOn() {
  SendBadge(id);
  // Set, not multiplied: a second pickup during the effect leaves the factor at 2, and one
  // EffectOff brings it back to 1.
  G::doubleGold = 2;
}

void DoubleGoldItem::EffectOff() {
  G::doubleGold = 1;
}

void TimeItem::TriggerCallback() {
  if (G::gameType == LevelType::Gold)
    if (CubeManager* cubes = CubeManager::Current())
      if (auto* gold = cubes->GetLevelHelp<GoldLevelHelp>()) gold->AddLevelTime(kAddTime);
  notify::Send("BATTLE_GOLD_VIEW_ADD_TIME");
  Flash();
  Sound("Sound/getitem");
  OnRecycle();
  // Counted inside the callback, so a direct call counts like a touch.
  DailyTaskHandle::Instance().AddProgress(DailyTaskType::GetItem_20, 1);
}

// --- templates ---

namespace {

template <class T>
engine::res::ComponentRegistry::Builder<T> RegisterKind() {
  using nlohmann::json;
  return engine::res::ComponentRegistry::Instance()
      .Register<T>(T::kTypeName)
      .Props([](T& item, const json& j) {
        // The current value is the default, so a template without the property keeps what the
        // class set.
        item.angle = j.value("angle", item.angle);
        item.velocity = j.value("velocity", item.velocity);
      })
      .Bind("sprRenderer", &T::sprRenderer)
      .Bind("rigidbodyItem", &T::rigidbodyItem);
}

}  // namespace

void RegisterGameItemTypes() {
  // RegisterKind returns its builder, which lets the coin add a binding of its own to the shared
  // ones.
  RegisterKind<GoldItem>().Bind("animSprite", &GoldItem::animSprite);
  RegisterKind<GoldHeapItem>();
  RegisterKind<DiamondItem>();
  RegisterKind<PlaneItem>();
  RegisterKind<DoubleAtkItem>();
  RegisterKind<MagnetItem>();
  RegisterKind<ShieldItem>();
  RegisterKind<SuperItem>();
  RegisterKind<DoubleGoldItem>();
  RegisterKind<TimeItem>();
}
