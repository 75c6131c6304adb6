#pragma once
// The main gun's bullet: flies straight up its own axis at `speed` units a second, hits one target and
// frees itself, or frees itself once it is a unit past the edge of the screen. Its look shows whether
// the virus battle's damage and coin pickups were in force when it was fired.
#include <array>
#include <string>

#include "battle/common/Bullet.h"

class SmallBullet : public Bullet {
 public:
  static constexpr const char* kTypeName = "SmallBullet";
  static constexpr const char* kPath = "Bullet/bullet_main1";
  static constexpr const char* kHitEffect = "Effect/eff_plane_maingun_hit";
  std::string TypeName() const override { return kTypeName; }

  // Normal, enhanced, coin, enhanced coin; set on the template.
  std::string NormalStateSp, EnhancedStateSp, CoinBulletStateSp, EnhancedCoinBulletStateSp;
  float speed = 30;

  void OnTriggerLogic(float value) override;
  void Clean() override;
  void PlaySound() override {}

  // The damage, and the look for the pickups in force now.
  virtual void SetPropter(float atk);
  // Starts the bullet 0.2 above `pos`; `moveTime` is not used by the straight bullet.
  virtual void TweenMove(glm::vec2 pos, float moveTime);
  virtual void Move() { _isMove = true; }
  virtual void SetBulletDir(float dir) {}

  float wide() const { return _wide; }
  float wideHalf() const { return _wideHalf; }
  bool isMove() const { return _isMove; }

  void Awake() override { OnCreate(); }
  void Update() override { Step(); }

 protected:
  virtual void OnCreate();
  virtual void Step();
  // Whether the bullet stands more than a unit past the screen's edge.
  bool OutOfField() const;
  virtual void OnLeaveField() { Clean(); }

  engine::SpriteRenderer* _renderer = nullptr;
  float _wide = 0;
  float _wideHalf = 0;
  bool _isMove = false;
};

// The variants: no pattern fires them, a template may carry them.
class ShotgunBullet : public SmallBullet {
 public:
  static constexpr const char* kTypeName = "ShotgunBullet";
  std::string TypeName() const override { return kTypeName; }
  void TweenMove(glm::vec2 pos, float moveTime) override;
  void SetBulletDir(float dir) override { _dir = dir; }

 protected:
  void OnCreate() override;
  float _dir = 0;
};

class CurveBullet : public ShotgunBullet {
 public:
  static constexpr const char* kTypeName = "CurveBullet";
  std::string TypeName() const override { return kTypeName; }
  void TweenMove(glm::vec2 pos, float moveTime) override;

 protected:
  void OnCreate() override;
};

// Survives one hit: it turns off the target it struck and flies on.
class ReboundBullet : public ShotgunBullet {
 public:
  static constexpr const char* kTypeName = "ReboundBullet";
  std::string TypeName() const override { return kTypeName; }
  void Clean() override;
  void SetNomalDir(glm::vec2 pos) override;

 protected:
  void OnCreate() override;
  void Free();
  float _reboundTimes = 1;
};

// Pierces: 999 hits, growing as it flies.
class ThroughBullet : public ShotgunBullet {
 public:
  static constexpr const char* kTypeName = "ThroughBullet";
  std::string TypeName() const override { return kTypeName; }
  void TweenMove(glm::vec2 pos, float moveTime) override;
  void Clean() override;

 protected:
  void OnCreate() override;
  void OnLeaveField() override { Free(); }
  void Free();
  float _reboundTimes = 999;
  float _scale = 0;
};
