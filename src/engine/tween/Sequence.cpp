/*
 * Builds a timeline through chained calls that place parts on the shared SequenceNode and return
 * the same Sequence. Tweens go through Add, which logs refusals; callbacks and intervals go
 * straight to the node, which ignores them once started. On an empty handle these calls do
 * nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceNode> node) : Tween(std::move(node)) {}

Sequence Sequence::Create() {
  TweenManager& manager = TweenManager::Current();
  const auto& pool = manager.pool();
  // The pool serves the node itself and, passed as its argument, the node's list of parts.
  auto node = std::allocate_shared<SequenceNode>(PoolAllocator<SequenceNode>(pool), pool);
  manager.Add(node);
  return Sequence(node);
}

SequenceNode* Sequence::seq() const {
  return static_cast<SequenceNode*>(node_.get());
}

void Sequence::Add(double at, const Tween& t) {
  if (!node_ || node_->killed()) return;
  if (node_->started())
    log::Error("a sequence that has begun to play takes no more parts");
  else if (!seq()->Insert(at, t.node_))
    log::Error("a tween that has begun to play, or sits in a sequence, cannot join another");
}

Sequence& Sequence::Append(const Tween& t) {
  Add(duration(), t);
  return *this;
}
Sequence& Sequence::Join(const Tween& t) {
  // Callbacks and intervals do not move lastStart, so a Join after AppendInterval still starts
  // with the tween before the pause.
  if (node_) Add(seq()->lastStart(), t);
  return *this;
}
Sequence& Sequence::Insert(float at, const Tween& t) {
  Add(at, t);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  // A negative pause counts as zero, and ExtendTo never shortens the timeline.
  if (node_) seq()->ExtendTo(duration() + std::max(0.0f, seconds));
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (node_) seq()->InsertCallback(duration(), std::move(fn));
  return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (node_) seq()->InsertCallback(at, std::move(fn));
  return *this;
}

float Sequence::duration() const {
  return node_ ? node_->duration : 0.0f;
}

}  // namespace engine
