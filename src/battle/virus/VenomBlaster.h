#pragma once
// The blaster virus: in its last generation a bullet that takes its last hit point makes it swell and
// tremble for 1 s and then burst. The burst (an effect whose trigger is deadly to the plane) sets off
// every blaster within 3 units that is nearly dead (at most a tenth of its hit points left, or at
// most 1): a last-generation one swells and bursts in its turn, an earlier one splits at once.
#include <string>

#include "battle/virus/VenomCommon.h"
#include "engine/physics/Collider2D.h"

class VenomBlaster : public VenomCommon {
 public:
  static constexpr const char* kTypeName = "VenomBlaster";
  static constexpr const char* kPath = "Venom/VenomBlaster";
  std::string TypeName() const override { return kTypeName; }
  int KindId() const override { return 8; }

  float _threshold = 0.1f;
  float _explodeRadius = 3;

  // Whether a neighbour's burst sets off a blaster with `hp` of `fullHp` left.
  static bool IsSetOff(float hp, float fullHp, float threshold = 0.1f);

  void InitState(const BallVO& vo) override;
  void Hitting(glm::vec2 pos, Bullet& bullet) override;
  void OnDie() override;
  void Update() override;

  void StartExplodeAnim();
  void TryExplode();
  // The burst: the effect at the swell's place, then the death.
  void Exploding();
  bool isExploding() const { return _isExploding; }

 private:
  void Explode();
  void StopAnim();

  glm::vec3 _pos{0.0f};
  bool _isExploding = false;
  float _explodeTime = -1;
  float _scaleFrom = 1;
};

// The burst's trigger: the plane that touches it dies (while the battle runs and it is not shielded).
class VenomBlasterExplo : public engine::Behaviour, public engine::ContactListener2D {
 public:
  static constexpr const char* kTypeName = "VenomBlasterExplo";
  std::string TypeName() const override { return kTypeName; }
  static constexpr const char* TAG_PLAYER = "Plane";
  // The effect's template and its order name among the reusable effects.
  static constexpr const char* kPath = "GameEffect/BlasterExplo";
  static constexpr const char* kOrder = "BlasterExplo";

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
