#pragma once
// The ten pickup kinds by Item id: 1 coin, 2 coin heap, 3 diamond, 4 plane gift (the loot, sent to
// the currency command as battle gold, diamonds and gifts), 5 double attack, 6 magnet, 7 shield,
// 8 super rush, 9 double gold, 10 extra time. The power-ups' effects are not built yet: collecting
// one only puts it back in its pool, and the time pickup outside the gold level does its flash, sound
// and daily-task step without a clock to extend.
#include "battle/cubes/GameItemMgr.h"

class SpriteAnimation;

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

// A power-up with a duration (the float payload). Its effect is not built yet: collecting or
// granting it only rests it.
template <class T>
class TimedGameItem : public GameItemOf<T> {
 public:
  float _duration = 0;
  void SetTriggerPlayer(float time);

 protected:
  void ReadPayload(const GameItemArg& arg) override;
  void TriggerPlane(engine::Collider2D& plane) override { this->OnRecycle(); }
};

class DoubleAtkItem : public TimedGameItem<DoubleAtkItem> {
 public:
  static constexpr const char* kTypeName = "DoubleAtkItem";
  std::string TypeName() const override { return kTypeName; }
};

class MagnetItem : public TimedGameItem<MagnetItem> {
 public:
  static constexpr const char* kTypeName = "MagnetItem";
  static constexpr float kKickForce = 200;
  std::string TypeName() const override { return kTypeName; }

 protected:
  float KickForce() const override { return kKickForce; }
};

class ShieldItem : public TimedGameItem<ShieldItem> {
 public:
  static constexpr const char* kTypeName = "ShieldItem";
  std::string TypeName() const override { return kTypeName; }
};

class SuperItem : public TimedGameItem<SuperItem> {
 public:
  static constexpr const char* kTypeName = "SuperItem";
  std::string TypeName() const override { return kTypeName; }
};

class DoubleGoldItem : public TimedGameItem<DoubleGoldItem> {
 public:
  static constexpr const char* kTypeName = "DoubleGoldItem";
  std::string TypeName() const override { return kTypeName; }
};

// The gold level's extra time. Outside the gold level there is no clock to extend: the collection
// does its flash, sound, rest and daily-task step and skips the clock.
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
