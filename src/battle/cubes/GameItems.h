#pragma once
// The ten pickup kinds by Item id: 1 coin, 2 coin heap, 3 diamond, 4 plane gift (the loot, sent to
// the currency command as battle gold, diamonds and gifts), 5 double attack, 6 magnet, 7 shield,
// 8 super rush, 9 double gold, 10 extra time. A power-up collected by touch or granted on the plane
// switches its effect on for its seconds and registers it with the plane's effect registry, which
// pauses it with the battle, replaces it when the same kind comes again and ends it with the battle;
// the pickup itself rests at once, its timer and its OnClear serve the running effect.
#include "battle/cubes/GameItemMgr.h"
#include "engine/time/TimerService.h"

class SpriteAnimation;
struct ItemEffect;

// The pool hand-back of kind T.
template <class T>
class GameItemOf : public GameItem {
 protected:
  void ReturnToPool() override { GameItemMgr::Recycle<T>(static_cast<T&>(*this)); }
};

class GoldItem : public GameItemOf<GoldItem> {
 public:
  static constexpr const char* kTypeName = "GoldItem";
  std::string TypeName() const override { return kTypeName; }
  static constexpr float kPullTime = 0.1f;

  SpriteAnimation* animSprite = nullptr;
  double _gold = 0;

  // Sends the gold (times the double-gold factor) to the battle's loot and rests.
  void TriggerCallback(double value);
  // Grants the coin without showing it.
  void SetTriggerPlayer(double value);

 protected:
  // The coin's own pull: each update a new 0.1-second linear move to where the plane is now.
  void Pull(float time) override;
  void ReadPayload(const GameItemArg& arg) override;
  void UpdateOwn(float time) override;
  void TriggerPlane(engine::Collider2D& plane) override { TriggerCallback(_gold); }
};

class GoldHeapItem : public GameItemOf<GoldHeapItem> {
 public:
  static constexpr const char* kTypeName = "GoldHeapItem";
  std::string TypeName() const override { return kTypeName; }
  double _gold = 0;

 protected:
  void ReadPayload(const GameItemArg& arg) override;
  void TriggerPlane(engine::Collider2D& plane) override;
};

class DiamondItem : public GameItemOf<DiamondItem> {
 public:
  static constexpr const char* kTypeName = "DiamondItem";
  std::string TypeName() const override { return kTypeName; }
  float _value = 0;
  // Spin in degrees per second, +100 or -100, drawn at each show; the picture spins, not the body.
  float _dir = 100;
  engine::Transform* _tranDianomd = nullptr;

  void OnAwake() override;
  void TriggerCallback(float value);
  void SetTriggerPlayer(float value);

 protected:
  void ReadPayload(const GameItemArg& arg) override;
  void UpdateOwn(float time) override;
  void TriggerPlane(engine::Collider2D& plane) override { TriggerCallback(_value); }
  // A boss gives diamonds other angles.
  void ResetOnRecycle() override { angle = kDefaultAngle; }
};

class PlaneItem : public GameItemOf<PlaneItem> {
 public:
  static constexpr const char* kTypeName = "PlaneItem";
  std::string TypeName() const override { return kTypeName; }

 protected:
  void TriggerPlane(engine::Collider2D& plane) override;
  void ResetOnRecycle() override { angle = kDefaultAngle; }
};

// A power-up with a duration (the float payload). Its activation: a timer of the duration in game
// time whose end undoes the effect, the effect record, the flash and the sound, the badge
// ("BATTLE_VIEW_ITEM" with `id`), the effect itself, the rest in the pool, then the daily task's
// pickup count. The same kind again restarts the effect at its full time without a gap.
template <class T>
class TimedGameItem : public GameItemOf<T> {
 public:
  float _duration = 0;
  engine::TimerHandle _timer;

  // Grants the power-up without showing it (the pickup cells and the revive).
  void SetTriggerPlayer(float time);
  void TriggerCallback();
  // The effect off; the same off state however often it runs.
  void OnClear() override;

 protected:
  void ReadPayload(const GameItemArg& arg) override;
  void TriggerPlane(engine::Collider2D& plane) override;
  // What the kind switches on after the badge, and off again.
  virtual void EffectOn() = 0;
  virtual void EffectOff() = 0;
  // Before the timer: the super rush marks itself running.
  virtual void BeforeTimer() {}
  // After the timer: the super rush starts its cube-speed timer into the record.
  virtual void AfterTimer(ItemEffect& effect) {}
  // The flash's sound; the super rush plays its own after the badge.
  virtual bool PlaysPickupSound() const { return true; }
  // Whether a grant without a touch counts for the daily task too (the shield counts touches only).
  virtual bool CountsEveryGrant() const { return true; }
};

class DoubleAtkItem : public TimedGameItem<DoubleAtkItem> {
 public:
  static constexpr const char* kTypeName = "DoubleAtkItem";
  static constexpr float kFireSpeed = 50;
  static constexpr float kBulletTimes = 2;
  std::string TypeName() const override { return kTypeName; }

 protected:
  void EffectOn() override;
  void EffectOff() override;
};

class MagnetItem : public TimedGameItem<MagnetItem> {
 public:
  static constexpr const char* kTypeName = "MagnetItem";
  static constexpr float kKickForce = 200;
  std::string TypeName() const override { return kTypeName; }

 protected:
  float KickForce() const override { return kKickForce; }
  void EffectOn() override;
  void EffectOff() override;
};

// The shield lasts as long as its effect: the plane's shield picture and `isShield` run on the
// effect's seconds and pause with it.
class ShieldItem : public TimedGameItem<ShieldItem> {
 public:
  static constexpr const char* kTypeName = "ShieldItem";
  std::string TypeName() const override { return kTypeName; }

 protected:
  void EffectOn() override;
  void EffectOff() override;
  bool CountsEveryGrant() const override { return false; }
};

// The super rush: cubes at 30 units a second, unhurt, and half a second before its end a sweep over
// the screen and the battle's own cube speed back. The cube-speed timer is the effect record's
// second timer, so it stands still with the battle as the main one does.
class SuperItem : public TimedGameItem<SuperItem> {
 public:
  static constexpr const char* kTypeName = "SuperItem";
  std::string TypeName() const override { return kTypeName; }
  engine::TimerHandle _timerFinish;

 protected:
  void BeforeTimer() override;
  void AfterTimer(ItemEffect& effect) override;
  bool PlaysPickupSound() const override { return false; }
  void EffectOn() override;
  void EffectOff() override;
};

class DoubleGoldItem : public TimedGameItem<DoubleGoldItem> {
 public:
  static constexpr const char* kTypeName = "DoubleGoldItem";
  std::string TypeName() const override { return kTypeName; }

 protected:
  void EffectOn() override;
  void EffectOff() override;
};

// The gold level's extra time: 15 s more on the gold level's clock and its display's flash
// ("BATTLE_GOLD_VIEW_ADD_TIME"). Outside the gold level there is no clock to extend: the collection
// skips the clock and does the rest.
class TimeItem : public GameItemOf<TimeItem> {
 public:
  static constexpr const char* kTypeName = "TimeItem";
  static constexpr float kAddTime = 15;
  std::string TypeName() const override { return kTypeName; }
  void TriggerCallback();

 protected:
  void TriggerPlane(engine::Collider2D& plane) override { TriggerCallback(); }
};

// Registers the ten kinds for the templates (bindings "sprRenderer", "rigidbodyItem" and the coin's
// "animSprite"; properties "angle" and "velocity"). The diamond spins its sprite's transform.
void RegisterGameItemTypes();
