#pragma once
// What every virus object of the virus battle is to the level that pools it: made from a template,
// given a parent, spawned or split from a spawn record, hit, dead (inactive, free for reuse), paused,
// resumed, cleaned at the level's end and recoloured by the shield boss. The level drives viruses
// only through these operations; movement, hits and death are each kind's own.
#include <glm/glm.hpp>

#include "battle/virus/LevelDataVO.h"
#include "engine/scene/Component.h"

class Bullet;
class IEffectAction;
namespace engine {
class Body2D;
class Transform;
}  // namespace engine

class BarrierBase : public engine::Behaviour {
 public:
  // Collider tags every virus reads.
  static constexpr const char* TAG_WALLTOP = "WallTop";
  static constexpr const char* TAG_WALLLEFT = "WallLeft";
  static constexpr const char* TAG_WALLRIGHT = "WallRight";
  static constexpr const char* TAG_WALLBUTTOM = "WallButtom";
  static constexpr const char* TAG_PLAYER = "Plane";
  static constexpr const char* TAG_IMPACTWAVE = "ImpactWave";
  static constexpr const char* TAG_IMPACTWAVEHIT = "ImpactWaveHit";

  BallVO GetBallVO() const { return _ballVO; }
  const BallVO& ballVO() const { return _ballVO; }
  float hitCount() const { return _hitCount; }
  bool isDie() const { return _isDie; }
  bool isCanHit() const { return _isCanHit; }

  virtual void SetParent(engine::Transform& parent);
  // First entry of a new virus into play.
  virtual void Spawn(const BallVO& vo) {}
  // Entry of a child born from a split.
  virtual void Divide(const BallVO& vo) {}
  // Every per-life value reset from the record.
  virtual void InitState(const BallVO& vo) { _ballVO = vo; }
  virtual void Showing() {}
  virtual void Falling() {}
  virtual void Moving() {}
  virtual void Hitting(glm::vec2 pos) {}
  virtual void Hitting(glm::vec2 pos, Bullet& bullet) {}
  virtual void Hitting(float atk) {}
  // Death without effects: marked dead and deactivated.
  virtual void Dying();
  virtual void Destroying() {}
  virtual void Stopping(bool active) {}
  // Back to the pool at the level's end.
  virtual void Clean() {}
  virtual void Pause() {}
  virtual void Continue() {}
  virtual void BossSkillColor(bool isSkill) {}
  // Made ready while its level warms its pools (the object is then parked, inactive, under the
  // virus layer): what its first life would otherwise build while the stage runs.
  virtual void OnWarm() {}

 protected:
  // Each kind calls this first when its object is made.
  void AwakeInit();

  engine::Transform* _tran = nullptr;
  bool _isCanHit = false;
  bool _isDie = false;
  engine::Body2D* _rig2D = nullptr;
  BallVO _ballVO;
  float _hitCount = 0;
  IEffectAction* _effBombAction = nullptr;
  IEffectAction* _bossBombAction = nullptr;
};
