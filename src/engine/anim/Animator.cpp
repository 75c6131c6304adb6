/*
 * Runs a clock for one current state, which is held by name and looked up on each use, so that
 * growth of the state list cannot leave a dangling pointer.
 */
#include "engine/anim/Animator.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"

namespace engine {

void Animator::AddState(State s) {
  if (current_.empty()) current_ = s.name;
  states_.push_back(std::move(s));
}

const Animator::State* Animator::Find(std::string_view name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::HasState(std::string_view name) const {
  return Find(name) != nullptr;
}

void Animator::Play(std::string_view name, float normalizedTime) {
  const State* s = Find(name);
  if (!s) {
    log::Warn("Animator on {}: no state {}", object().Path(), name);
    return;
  }
  current_ = s->name;
  time_ = normalizedTime * s->length;
}

float Animator::currentLength() const {
  const State* s = Find(current_);
  return s ? s->length : 0.0f;
}

float Animator::normalizedTime() const {
  const State* s = Find(current_);
  if (!s) return 0;
  // A state of zero length counts as finished, which also avoids dividing by zero.
  return s->length > 0 ? time_ / s->length : 1.0f;
}

void Animator::Update() {
  const State* s = Find(current_);
  if (!s) return;
  FrameTime& t = Runtime::Current().time();
  time_ += (unscaled_ ? t.unscaledDeltaTime() : t.deltaTime()) * speed_;
  // A looping clock is not wrapped: 2.5 seconds into a 1 second loop, normalizedTime gives 2.5.
  if (!s->loop && time_ > s->length) time_ = s->length;
}

}  // namespace engine
