#include "core/widgets/CountDownComponent.h"

#include "engine/Runtime.h"

namespace {
// Sixty float frames of 1/60 s fall a hair short of 1 s; like the timer service, a step ends on the
// frame that completes it.
constexpr float kTolerance = 1e-5f;
}  // namespace

void CountDownComponent::Play(double time) {
  isPause = false;
  durationTime = time;
  _curTime = time;
}

void CountDownComponent::Stop() {
  isPause = true;
  _time = 0;
}

void CountDownComponent::Update() {
  if (isPause) return;
  auto& t = engine::Runtime::Current().time();
  float dt = isScale ? t.deltaTime() : t.unscaledDeltaTime();
  if (isDuration) {
    _time += dt;
    if (_time >= duration - kTolerance && _curTime >= 0) {
      _time = 0;
      _curTime -= duration;
      if (_onUpdate) _onUpdate(_curTime);
    }
  } else {
    _curTime -= dt;
    if (_onUpdate) _onUpdate(_curTime);
    if (_curTime < 0) isPause = true;
  }
}
