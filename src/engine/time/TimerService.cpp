#include "engine/time/TimerService.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"

namespace engine {

TimerHandle TimerService::Register(float duration, std::function<void()> onComplete, TimerOptions options) {
  Timer t{nextId_++, duration, 0, std::move(onComplete), std::move(options)};
  // An owner that is already gone still counts: the timer is cancelled rather than left unowned.
  const std::weak_ptr<Object>& w = t.opt.owner.weak();
  const std::weak_ptr<Object> none;
  t.hasOwner = w.owner_before(none) || none.owner_before(w);
  TimerHandle h{t.id};
  (ticking_ ? added_ : timers_).push_back(std::move(t));
  return h;
}

TimerService::Timer* TimerService::Find(TimerHandle h) {
  for (auto* list : {&timers_, &added_})
    for (auto& t : *list)
      if (t.id == h.id) return &t;
  return nullptr;
}
const TimerService::Timer* TimerService::Find(TimerHandle h) const {
  return const_cast<TimerService*>(this)->Find(h);
}

void TimerService::Cancel(TimerHandle h) {
  if (auto* t = Find(h)) t->done = true;
}
void TimerService::Pause(TimerHandle h) {
  if (auto* t = Find(h)) {
    t->paused = true;
    t->pausedByAll = false;
  }
}
void TimerService::Resume(TimerHandle h) {
  if (auto* t = Find(h)) {
    t->paused = false;
    t->pausedByAll = false;
  }
}
void TimerService::CancelAll() {
  for (auto* list : {&timers_, &added_})
    for (auto& t : *list) t.done = true;
}
void TimerService::PauseAll() {
  for (auto* list : {&timers_, &added_})
    for (auto& t : *list)
      if (!t.paused) t.paused = t.pausedByAll = true;
}
void TimerService::ResumeAll() {
  for (auto* list : {&timers_, &added_})
    for (auto& t : *list)
      if (t.pausedByAll) t.paused = t.pausedByAll = false;
}

bool TimerService::IsDone(TimerHandle h) const {
  auto* t = Find(h);
  return !t || t->done;
}
bool TimerService::IsPaused(TimerHandle h) const {
  auto* t = Find(h);
  return t && t->paused;
}
float TimerService::GetTimeElapsed(TimerHandle h) const {
  auto* t = Find(h);
  return t ? static_cast<float>(t->elapsed) : 0;
}
float TimerService::GetTimeRemaining(TimerHandle h) const {
  auto* t = Find(h);
  return t ? static_cast<float>(std::max(0.0, t->duration - t->elapsed)) : 0;
}
std::size_t TimerService::activeCount() const {
  std::size_t n = 0;
  for (auto* list : {&timers_, &added_})
    for (auto& t : *list) n += t.done ? 0 : 1;
  return n;
}

void TimerService::Tick(float scaledDt, float realDt) {
  ticking_ = true;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Timer& t = timers_[i];
    if (t.done) continue;
    if (t.hasOwner && t.opt.owner.IsDestroyed()) {
      t.done = true;
      continue;
    }
    if (t.paused) continue;
    t.elapsed += t.opt.useRealTime ? realDt : scaledDt;
    if (t.opt.onUpdate) {
      // Called in place, not copied (a copy allocates every frame): cancelling only marks a timer,
      // and timers registered meanwhile wait in added_, so the callback stays where it is.
      t.opt.onUpdate(static_cast<float>(std::min<double>(t.elapsed, t.duration)));
      if (timers_[i].done) continue;
    }
    Timer& cur = timers_[i];
    if (cur.elapsed >= cur.duration) {
      if (cur.opt.isLooped)
        // The time past the period opens the next one, so a loop keeps pace with the time however
        // the frames fall; periods a single frame overran are not made up.
        cur.elapsed = cur.duration > 0 ? std::fmod(cur.elapsed, static_cast<double>(cur.duration)) : 0;
      else
        cur.done = true;
      if (cur.onComplete) cur.onComplete();
    }
  }
  ticking_ = false;
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.done; }),
                timers_.end());
  for (auto& t : added_) timers_.push_back(std::move(t));
  added_.clear();
}

}  // namespace engine
