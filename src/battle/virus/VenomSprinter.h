#pragma once
// The sprinter virus: cruises 1.5 s, then sprints 1.5 s at 1.4 times its speed, for its whole life
// (the clock restarts at every spawn and stands still while paused).
#include <string>

#include "battle/virus/VenomCommon.h"

class VenomSprinter : public VenomCommon {
 public:
  static constexpr const char* kTypeName = "VenomSprinter";
  static constexpr const char* kPath = "Venom/VenomSprinter";
  std::string TypeName() const override { return kTypeName; }
  int KindId() const override { return 7; }

  float _cd = 1.5f;
  float _sprintDuration = 1.5f;
  float _sprintFactor = 1.4f;

  void InitState(const BallVO& vo) override;
  void SetMovingPos(glm::vec3 step) override;
  void OnDie() override;
  void Update() override;
  float speedFactor() const { return _speedFactor; }

 private:
  float _clock = 0;
  float _speedFactor = 1;
};
