#pragma once
// The side weapons of the virus battle: a role with its own pattern that fires on game-time timers
// rather than from the plane's loop. The base sequence: a first shot P/6 after the start (a further
// start delay first when the pair alternates), then one shot every period P. Five kinds, one a
// weapon id; WeaponParticleBear shows the laser's charging glow on the plane.
#include <map>

#include "battle/common/RoleBase.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
}

class Weapon : public RoleBase {
 public:
  void Awake() override { InitAwake(); }

  void SetShooting(bool isShooting) override;
  void SetParent(engine::Transform* parent, int orderInLayer) override;
  virtual void Init(int index, const PlayerVO& vo, engine::Transform* parent);
  virtual void OnComplete();
  virtual void TimerCancel();
  void SetShooting_2();

  // Shots fired since the weapon was made (tests and the runner read them).
  int shots = 0;
  float delay() const { return _delay; }
  bool isInterval() const { return _isInterval; }

 protected:
  engine::TimerHandle Register(float seconds, std::function<void()> fn, bool looped = false);
  static void Cancel(engine::TimerHandle& h);
  // Fires the pattern once.
  void Fire();

  engine::TimerHandle _timer, _delayTimer, FirstFireOne, FirstFireTwo;
  float _delay = 0;
  bool _isInterval = false;
};

namespace Quorvel {

class GreenBallWeapon : public Weapon {
 public:
  static constexpr const char* kTypeName = "GreenBallWeapon";
  engine::Object* tranBullet = nullptr;
  void Init(int index, const PlayerVO& vo, engine::Transform* parent) override;
  void OnComplete() override;

 private:
  void TranBulletIdel();
  void TranBulletScale();
  float _distance = 0;
  engine::Tween _pulse, _grow;
};

class FireBallWeapon : public Weapon {
 public:
  static constexpr const char* kTypeName = "FireBallWeapon";
  static constexpr float ANGLE_MIN = 5.0f;
  static constexpr float ANGLE_MAX = 10.0f;
  void SetShooter(const ShooterVO& vo, bool isChange) override;
};

class FollowRocketWeapon : public Weapon {
 public:
  static constexpr const char* kTypeName = "FollowRocketWeapon";
  static constexpr float SHOW_BULLET_DISTANCE = 2.0f;
  engine::Object* ObjRocket = nullptr;
  void OnComplete() override;
  void TimerCancel() override;
  void SetBulletActive();

 private:
  engine::TimerHandle _showBulletTimer;
  bool _showStarted = false;
};

class ThunderWeapon : public Weapon {
 public:
  static constexpr const char* kTypeName = "ThunderWeapon";
  static constexpr const char* ANIM_SCALE = "anim_weapon_5_rotate";
  engine::Animator* anim = nullptr;
  void Init(int index, const PlayerVO& vo, engine::Transform* parent) override;
  void SetShooting(bool isShooting) override;
  void OnComplete() override;
  // The rotate animation's moment of the shot; only the weapon of slot 0 fires.
  void Fire();
  int rotations = 0;

 private:
  int _index = 0;
};

}  // namespace Quorvel

class LaserWeapon : public Weapon {
 public:
  static constexpr const char* kTypeName = "LaserWeapon";
  static constexpr const char* ANIM_NAME = "anim_weapon_3_point";
  static constexpr const char* IDEL = "Idel";
  engine::Animator* anim = nullptr;
  engine::Object* point = nullptr;
  void Init(int index, const PlayerVO& vo, engine::Transform* parent) override;
  void SetShooting(bool isShooting) override;
  void Clean();

 private:
  int _index = 0;
};

class WeaponParticleBear : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "WeaponParticleBear";
  static constexpr const char* ANIM_NAME = "anim_weapon_3_point";
  static constexpr const char* IDEL = "Idel";

  void SetParticle(int id);
  void ResetObj();
  void CreatePar(int id, int layer);
  void PlayAnim(int id);
  void PlayAnimIdle(int id);
  // The glow loaded under `id` and shown, or null.
  engine::Object* Shown(int id) const;

 private:
  std::map<int, engine::Handle<engine::Object>> parDic;
};
