#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void TweenNode::SetDelay(float seconds) {
  delay = std::max(0.0f, seconds);
  if (!touched_) delayLeft_ = delay;
}

void TweenNode::SetTarget(Object& target) {
  target_ = target.handle();
  hasTarget_ = true;
}

void TweenNode::SetGuard(const Handle<Component>& component) {
  guard_ = component;
  hasGuard_ = true;
}

const TweenNode& TweenNode::Root() const {
  const TweenNode* n = this;
  while (n->parent_) n = n->parent_;
  return *n;
}
TweenNode& TweenNode::Root() {
  return const_cast<TweenNode&>(static_cast<const TweenNode*>(this)->Root());
}

int TweenNode::LoopCount() const {
  // An endless loop of no length would never let the frame end: it plays once.
  if (loops < 0) return duration > 0 ? std::numeric_limits<int>::max() : 1;
  return std::max(loops, 1);
}

double TweenNode::Full() const {
  if (loops < 0 && duration > 0) return std::numeric_limits<double>::infinity();
  return LoopStart(LoopCount());
}

bool TweenNode::TargetAlive() const {
  return (!hasTarget_ || target_.get() != nullptr) && (!hasGuard_ || guard_.get() != nullptr);
}
bool TweenNode::TargetsAlive() const {
  return TargetAlive();
}

bool TweenNode::Animates(const Object& target) const {
  return hasTarget_ && target_.get() == &target;
}

void TweenNode::Goto(double pos, bool fire) {
  const double full = Full();
  pos = std::clamp(pos, 0.0, full);
  // A silent move always writes: rewinding parts in reverse order must leave the earliest one's values.
  if (killed_ || (fire && started_ && pos == position_)) return;
  const bool wasAtEnd = started_ && position_ >= full;
  ApplyAt(pos, fire);
  if (!fire || killed_) return;
  // A callback may kill the node, which drops its callbacks: each is moved out while it runs (a copy
  // may allocate) and put back unless the node was killed or the callback set another.
  if (onUpdate) {
    auto cb = std::move(onUpdate);
    onUpdate = nullptr;
    cb();
    if (killed_) return;
    if (!onUpdate) onUpdate = std::move(cb);
  }
  if (!wasAtEnd && position_ >= full && onComplete) {
    auto cb = std::move(onComplete);
    onComplete = nullptr;
    cb();
    if (!killed_ && !onComplete) onComplete = std::move(cb);
  }
}

void TweenNode::Tick(double scaledDt, double realDt, unsigned long long stamp) {
  if (killed_ || nested() || paused_ || complete_ || lastTick_ == stamp) return;
  lastTick_ = stamp;
  touched_ = true;
  if (!TargetsAlive()) {
    MarkKilled();
    return;
  }
  double dt = unscaledTime ? realDt : scaledDt;
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  busy_ = true;
  Goto(position_ + dt, true);
  busy_ = false;
  Settle();
}

void TweenNode::Settle() {
  if (killed_) return;
  if (restartRequested_) {
    restartRequested_ = false;
    completeRequested_ = false;
    DoRestart();
    return;
  }
  if (completeRequested_) {
    completeRequested_ = false;
    Kill(true);
    return;
  }
  if (started_ && position_ >= Full()) {
    complete_ = true;
    if (autoKill) MarkKilled();
  }
}

void TweenNode::Kill(bool complete) {
  if (killed_ || nested()) return;
  if (complete && busy_) {
    completeRequested_ = true;
    return;
  }
  // An endless node has no end to jump to: completing it only stops it.
  if (complete && std::isfinite(Full()) && TargetsAlive()) {
    busy_ = true;
    Goto(Full(), true);
    busy_ = false;
  }
  MarkKilled();
}

void TweenNode::Pause() {
  if (!nested()) paused_ = true;
}

void TweenNode::Play() {
  if (!nested()) paused_ = false;
}

void TweenNode::Restart() {
  if (killed_ || nested()) return;
  if (busy_) {
    restartRequested_ = true;
    return;
  }
  DoRestart();
}

void TweenNode::DoRestart() {
  // Rewinding replays the start values taken when the node first ran.
  if (started_) Goto(0, false);
  position_ = 0;
  delayLeft_ = delay;
  complete_ = false;
  paused_ = false;
  // Restarted during the tween phase, it moves from the next frame on.
  if (manager_) lastTick_ = manager_->stamp();
}

void TweenNode::MarkKilled() {
  killed_ = true;
}

void TweenNode::Release() {
  onComplete = nullptr;
  onUpdate = nullptr;
}

void Tweener::Release() {
  TweenNode::Release();
  track_.reset();
}

void Tweener::ApplyAt(double pos, bool) {
  if (!TargetAlive()) {
    KillTimeline();
    return;
  }
  if (!started_) {
    started_ = true;
    track_->Start();
  }
  position_ = pos;
  int k = 0;
  double t = duration;
  if (duration > 0) {
    k = static_cast<int>(std::min<double>(std::floor(pos / duration), LoopCount() - 1));
    t = std::clamp(pos - LoopStart(k), 0.0, static_cast<double>(duration));
  }
  if (loopType == LoopType::Yoyo && k % 2 == 1) t = duration - t;
  const float e = Evaluate(ease, duration > 0 ? static_cast<float>(t / duration) : 1.0f);
  track_->Apply(e, loopType == LoopType::Incremental ? k : 0);
}

}  // namespace engine
