#include "battle/virus/VenomRegenerationer.h"

#include "engine/Runtime.h"

void VenomRegenerationer::InitState(const BallVO& vo) {
  VenomCommon::InitState(vo);
  _timer = HealPeriod;
}

void VenomRegenerationer::Update() {
  VenomCommon::Update();
  if (_isPaused || _isDie) return;
  if (_timer > 0) {
    _timer -= engine::Runtime::Current().time().deltaTime();
  } else {
    _timer = HealPeriod;
    AddHPRating(HealRating);
  }
}
