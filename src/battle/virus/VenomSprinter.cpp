#include "battle/virus/VenomSprinter.h"

#include <cmath>

#include "engine/Runtime.h"

void VenomSprinter::InitState(const BallVO& vo) {
  VenomCommon::InitState(vo);
  _clock = 0;
  _speedFactor = 1;
}

void VenomSprinter::Update() {
  // The phase is set before the move of this frame.
  if (!_isPaused && !_isDie) {
    _clock = std::fmod(_clock + engine::Runtime::Current().time().deltaTime(), _cd + _sprintDuration);
    _speedFactor = _clock >= _cd ? _sprintFactor : 1.0f;
  }
  VenomCommon::Update();
}

void VenomSprinter::SetMovingPos(glm::vec3 step) {
  VenomCommon::SetMovingPos(step * _speedFactor);
}

void VenomSprinter::OnDie() {
  _speedFactor = 1;
  _clock = 0;
}
