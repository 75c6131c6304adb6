#include "battle/cubes/GameItems.h"

#include <algorithm>
#include <any>
#include <glm/gtc/quaternion.hpp>

#include "battle/common/PlayerManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/Notify.h"
#include "core/widgets/SpriteAnimation.h"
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
  if (!leader) return;
  glm::vec2 to = glm::vec2(leader->localPosition) - glm::vec2(transform().localPosition);
  MoveTowardsPlane(glm::length(to) * std::min(1.0f, time / kPullTime));
}

void GoldItem::TriggerCallback(double value) {
  notify::Send("TEMP_GOLD_ADD", value * G::doubleGold);
  Flash();
  Sound("Sound/getcoin");
  G::goldGainCount += 1;
  OnRecycle();
}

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
  if (!_tranDianomd && sprRenderer) _tranDianomd = &sprRenderer->transform();
}

void DiamondItem::ReadPayload(const GameItemArg& arg) {
  _value = std::any_cast<float>(arg.obj);
  _dir = engine::Runtime::Current().random().Range(0, 100) >= 50 ? 100.0f : -100.0f;
}

void DiamondItem::UpdateOwn(float time) {
  if (!_tranDianomd) return;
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

template <class T>
void TimedGameItem<T>::ReadPayload(const GameItemArg& arg) {
  _duration = std::any_cast<float>(arg.obj);
}

template <class T>
void TimedGameItem<T>::SetTriggerPlayer(float time) {
  Release(this->rigidbodyItem);
  _duration = time;
  this->OnRecycle();
}

template class TimedGameItem<DoubleAtkItem>;
template class TimedGameItem<MagnetItem>;
template class TimedGameItem<ShieldItem>;
template class TimedGameItem<SuperItem>;
template class TimedGameItem<DoubleGoldItem>;

void TimeItem::TriggerCallback() {
  // The clock belongs to the gold level; in any other battle there is none to extend. (Seam: the
  // gold level's clock and its display flash arrive with the gold level.)
  Flash();
  Sound("Sound/getitem");
  OnRecycle();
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
        item.angle = j.value("angle", item.angle);
        item.velocity = j.value("velocity", item.velocity);
      })
      .Bind("sprRenderer", &T::sprRenderer)
      .Bind("rigidbodyItem", &T::rigidbodyItem);
}

}  // namespace

void RegisterGameItemTypes() {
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
