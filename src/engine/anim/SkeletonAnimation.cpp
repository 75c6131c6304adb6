/*
 * Plays one named animation for a number of runs: Play copies its name and duration and resets the
 * counters, and Update counts finished runs until the last one fires onComplete.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"

namespace engine {

void SkeletonAnimation::AddAnimation(std::string name, float duration) {
  anims_.push_back({std::move(name), duration > 0 ? duration : 0});
}

const SkeletonAnimation::Anim* SkeletonAnimation::Find(std::string_view name) const {
  for (auto& a : anims_)
    if (a.name == name) return &a;
  return nullptr;
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
  return Find(name) != nullptr;
}

bool SkeletonAnimation::Play(std::string_view name, int times) {
  const Anim* a = Find(name);
  if (!a) {
    log::Warn("SkeletonAnimation on {}: no animation {}", object().Path(), name);
    return false;
  }
  current_ = a->name;
  duration_ = a->duration;
  // A negative count means the same as 0, to loop until stopped.
  times_ = times < 0 ? 0 : times;
  played_ = 0;
  time_ = 0;
  playing_ = true;
  return true;
}

void SkeletonAnimation::Update() {
  if (!playing_) return;
  time_ += Runtime::Current().time().deltaTime() * timeScale_;
  // A long frame can finish several runs: with duration 1, two runs asked for and 2.5 seconds
  // passed, the first pass leaves 1.5, the second stops at 1 and discards the rest.
  while (playing_ && time_ >= duration_) {
    ++played_;
    if (times_ > 0 && played_ >= times_) {
      time_ = duration_;
      playing_ = false;
      // A copy, made after playing_ is cleared, because a listener may call Play, which overwrites
      // current_ and sets playing_ again.
      std::string name = current_;
      onComplete.Invoke(name);
    } else if (duration_ > 0) {
      time_ -= duration_;
    } else {
      time_ = 0;  // an empty animation looping for ever: one run per frame
      break;
    }
  }
}

}  // namespace engine
