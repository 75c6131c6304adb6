#pragma once
// The side weapons' projectiles and blasts of the virus battle. Positions are local to sprite layer
// 75; the field spans x -5.4..5.4 and y -9.6..9.6.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "battle/common/Bullet.h"
#include "engine/tween/Tween.h"

class IEffectAction;
namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

namespace field {
constexpr float kHalfWidth = 5.4f;
constexpr float kHalfHeight = 9.6f;
}  // namespace field

// Zigzags up between the walls at 20 degrees off vertical, 40 after its first wall, passing through
// three viruses and spent on the fourth.
class GreenBallBullet : public Bullet {
 public:
  static constexpr const char* kTypeName = "GreenBallBullet";
  static constexpr const char* kPath = "VenomBullet/bullet_weapon1";
  std::string TypeName() const override { return kTypeName; }

  engine::SpriteRenderer* spriteRenderer = nullptr;

  void Init() override;
  void OnTriggerLogic(float value) override;
  void Clean() override;
  void PlaySound() override;

  // The damage and speed change together; the size follows `scale` (the half width is the unscaled
  // one times the scale, however often it changes).
  void SetProperty(float atk, float scale, float speed);
  void SetMoveSpeed(float dir);
  void InitCount();

  float count() const { return _count; }
  float wideHalf() const { return _wideHalf; }
  glm::vec3 velocity() const { return _curMoveSpeed; }

  void Awake() override;
  void Update() override;

 private:
  float _count = 4;
  float _wideHalf = 0;
  float _unscaledWideHalf = 0;
  float _angle = 20;
  engine::Tween _spin;
};

// A short-range shot: bursts by itself after climbing 7 units of height; leaves through a side or the
// top without a burst.
class FireBallBullet : public Bullet {
 public:
  static constexpr const char* kTypeName = "FireBallBullet";
  static constexpr const char* kPath = "VenomBullet/bullet_weapon2";
  std::string TypeName() const override { return kTypeName; }

  engine::SpriteRenderer* sprRenderer = nullptr;

  void OnTriggerLogic(float value) override { Clean(); }
  void Clean() override;

  void SetProperty(float atk, float speed);
  void SetMoveSpeed(float angle);
  void ScaleTween();

  void Awake() override;
  void Update() override;

 private:
  float _wideHalf = 0;
  float _topPos = 0;
  glm::vec2 _scaleTo{0.5f, 0.5f};
  glm::vec2 _scaleFrom{1.2f, 1.2f};
  float _moveDistance = 0;
  IEffectAction* _hitAction = nullptr;
};

// A beam from 0.7 above the plane to the top of the field that flashes up in 0.1 s and fades in 0.3 s.
class LaserBullet : public Bullet {
 public:
  static constexpr const char* kTypeName = "LaserBullet";
  static constexpr const char* kPath = "VenomBullet/bullet_weapon3";
  std::string TypeName() const override { return kTypeName; }

  engine::SpriteRenderer* sprRenderer = nullptr;
  // The hit box, sized by SetSize.
  engine::Collider2D* collider2d = nullptr;

  void Clean() override;
  void SetColliderEnable(bool isEnable) override;

  void SetProperty(float atk) { _atk = atk; }
  void SetSize(float wide);
  void OnStart() { SetColliderEnable(false); }

  // The beam's height and the hit box's width and centre height, as last sized.
  float height() const { return _height; }
  float hitWidth() const { return _hitWidth; }

  void Awake() override { AwakeInit(); }

 private:
  float _zoomOutTime = 0.3f;
  float _zoomInTime = 0.1f;
  glm::vec3 _origin{0, 1, 1};
  float _height = 0;
  float _hitWidth = 0;
};

// A homing rocket: still for 0.5 s, climbs at a tenth of its speed, then turns towards a virus and
// speeds up. It hurts nothing itself; its blast carries the damage.
class RockBullet : public Bullet {
 public:
  static constexpr const char* kTypeName = "RockBullet";
  static constexpr const char* kPath = "VenomBullet/bullet_weapon4";
  static constexpr float DELAYTIME = 0.5f;
  std::string TypeName() const override { return kTypeName; }

  // The first active virus of the current level, or none. The virus battle registers it.
  using TargetFinder = std::function<engine::Transform*()>;
  static void SetTargetFinder(TargetFinder finder);

  void OnTriggerLogic(float value) override;
  void Clean() override;

  // Damage, blast scale and speed, taken on every launch (an upgraded range counts at once).
  void SetProperty(float atk, float scale, float speed);
  void StartFollow(float dir);
  void StateStart();
  void StateClimb();
  void Moving();
  void Bombing();

  enum class Stage { None, Start, Climb, Moving };
  Stage stage() const { return _stage; }
  float curSpeed() const { return _curSpeed; }

  void Awake() override { AwakeInit(); }
  void Update() override;

 private:
  void Advance();
  static engine::Transform* FindTarget();

  float _curTime = 0;
  float _speedOffset = 0;
  Stage _stage = Stage::None;
  engine::Handle<engine::Object> _follow;
  float _curSpeed = 0;
  float _bombAtk = 0;
  float _bombScale = 1;
};

// The rocket's blast: hurts every virus inside its area during one contact pass. It is set off inside
// a contact pass and timers run before the next one, so it ends after the next pass (in LateUpdate)
// rather than on a timer, which would park it before any virus saw it.
class RockBombBullet : public Bullet {
 public:
  static constexpr const char* kTypeName = "RockBombBullet";
  static constexpr const char* kPath = "VenomBullet/bullet_weapon4_bomb";
  std::string TypeName() const override { return kTypeName; }

  void OnTriggerLogic(float value) override {}

  // Damage and scale, taken on every blast.
  void SetProperty(float atk, float scale);
  void OnStart(glm::vec2 pos);

  void Awake() override;
  void LateUpdate() override;

 private:
  float _scale = 1;
  unsigned long long _startFrame = 0;
  IEffectAction* _hitEffect = nullptr;
};

// Flies straight up at the thunder weapon's period value; leaves a thunder blast where it hits.
class ThunderBullet : public Bullet {
 public:
  static constexpr const char* kTypeName = "ThunderBullet";
  static constexpr const char* kPath = "VenomBullet/bullet_weapon5";
  std::string TypeName() const override { return kTypeName; }

  void OnTriggerLogic(float value) override;

  // Damage and speed change together; the ball's scale and its blast scale are taken every time.
  void SetProperty(float atk, float scale, float netScale, float distance);
  void OnStart() { _curMoveSpeed = {0, _speed, 0}; }
  void Bombing();

  float wideHalf() const { return _wideHalf; }
  float netScale() const { return _netScale; }

  void Awake() override;
  void Update() override;

 private:
  float _wideHalf = 0;
  float _unscaledWideHalf = 0;
  float _netScale = 1;
};

// The thunder ball's blast: gives its damage to the first virus it touches, then none; freed when its
// animation ends, so the pool reuses it.
class ThunderBombBullet : public Bullet {
 public:
  static constexpr const char* kTypeName = "ThunderBombBullet";
  static constexpr const char* kPath = "VenomBullet/bullet_weapon5_bomb";
  static constexpr const char* NAME = "anim_bullet_bomb_5";
  std::string TypeName() const override { return kTypeName; }

  engine::Animator* anim = nullptr;

  void OnTriggerLogic(float value) override { _atk = 0; }

  void SetProperty(float atk, float scale);

  void Awake() override { AwakeInit(); }
  void Update() override;
};
