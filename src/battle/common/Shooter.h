#pragma once
// A firing pattern: configured by a ShooterVO, fires one salvo per Fire call and tells its owner the
// period between two calls (distance). The owner does the timing. Not pooled: a replaced pattern is
// dropped.
#include "battle/common/ShooterVO.h"

namespace engine {
class Transform;
}

class Shooter {
 public:
  virtual ~Shooter() = default;

  virtual void Fire() = 0;
  // Takes the record's values; again on the same pattern when its owner reconfigures it. Must not
  // need the shoot point, which Init sets afterwards.
  virtual void Operation(const ShooterVO& vo) = 0;

  void Init(const ShooterVO& vo, engine::Transform* parent) {
    Operation(vo);
    _shootPoint = parent;
  }
  void Reset(const ShooterVO& vo) { Operation(vo); }
  float distance() const { return _distance; }
  engine::Transform* shootPoint() const { return _shootPoint; }

 protected:
  float _distance = 0;
  float _buttleSpeed = 0;
  float _atk = 0;
  float _dir = 0;
  engine::Transform* _shootPoint = nullptr;
};
