#pragma once
// The wingman of one virus battle: flies in from below the screen, keeps station two units beyond
// the plane as seen from the screen's centre, fires the plane's main-gun pattern and flies out.
#include <glm/glm.hpp>

#include "battle/common/RoleBase.h"
#include "engine/tween/Tween.h"

class Wingman : public RoleBase {
 public:
  static constexpr const char* kTypeName = "Wingman";
  glm::vec2 InitPos{0, -13};
  glm::vec2 StartPos{0, -5};
  float CheckInTime = 0.7f;
  float ApproachLeaderRadius = 1;
  float ApproachSpeed = 5;
  bool isFiring = false;

  void Awake() override { InitAwake(); }
  void Update() override;

  void Init(const PlayerVO& vo, engine::Transform* parent) override;
  void SetShooter(const ShooterVO& vo, bool isChange) override;
  // Its own start and stop of fire; the role's virtual stays empty for it.
  void SetShootingOwn(bool isPlay);
  void Stop();

  // The speed the wingman eases towards at a squared distance `s` from the plane.
  static float TargetSpeed(float s, float radius, float approachSpeed);
  // Two units beyond the plane as seen from the centre; the plane itself at the centre.
  static glm::vec2 StationPoint(glm::vec3 leader);

  float speed() const { return _speed; }
  bool isCheckingIn() const { return _isCheckingIn; }
  int volleys = 0;

 private:
  void FireOnce();

  engine::Transform* _leader = nullptr;
  float _waitForSeconds = 0;
  float _fireElapsed = 0;
  glm::vec2 _cachedPos{0};
  bool _isCheckingIn = false;
  float _cacheSpeed = 0;
  float _speed = 0;
  glm::vec2 _normalized{0};
  engine::Tween _stopTweener;
  bool _orderApplied = false;
};
