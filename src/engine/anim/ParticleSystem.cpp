/*
 * Runs the effect's clock from Play, which OnEnable may call, until Update finds the duration over
 * and wraps or stops it.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/Runtime.h"

namespace engine {

void ParticleSystem::Play() {
  // Play during a run keeps the clock, but still resets the live colour to the start colour.
  if (!playing_) time_ = 0;
  playing_ = true;
  liveColor_ = startColor_;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  FrameTime& t = Runtime::Current().time();
  time_ += unscaled_ ? t.unscaledDeltaTime() : t.deltaTime();
  if (time_ < duration_) return;
  if (loop_) {
    // 5.2 seconds of a 5 second loop become 0.2; a zero duration is kept away from fmod, which
    // would give NaN.
    time_ = duration_ > 0 ? std::fmod(time_, duration_) : 0;
  } else {
    time_ = duration_;
    playing_ = false;
  }
}

}  // namespace engine
