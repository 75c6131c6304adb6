#include "engine/tween/SequenceNode.h"

#include <algorithm>

namespace engine {

SequenceNode::SequenceNode(const std::shared_ptr<TweenPool>& pool) : items_(PoolAllocator<Item>(pool)) {
  ease = Ease::Linear;
}

bool SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& node) {
  if (!node || started_ || node->touched() || node->nested() || node->killed()) return false;
  for (const TweenNode* n = this; n; n = n->parent_)
    if (n == node.get()) return false;
  node->parent_ = this;
  if (node->loops < 0) node->loops = 1;  // inside a timeline every part must end
  at = std::max(0.0, at);
  items_.push_back({at, node, nullptr});
  lastStart_ = at;
  ExtendTo(at + node->delay + node->Full());
  return true;
}

void SequenceNode::InsertCallback(double at, std::function<void()> fn) {
  if (started_) return;
  at = std::max(0.0, at);
  items_.push_back({at, nullptr, std::move(fn)});
  ExtendTo(at);
}

void SequenceNode::ExtendTo(double end) {
  if (!started_) duration = std::max(duration, static_cast<float>(end));
}

bool SequenceNode::TargetsAlive() const {
  if (!TargetAlive()) return false;
  for (auto& it : items_)
    if (it.node && !it.node->TargetsAlive()) return false;
  return true;
}

bool SequenceNode::Animates(const Object& target) const {
  if (TweenNode::Animates(target)) return true;
  for (auto& it : items_)
    if (it.node && it.node->Animates(target)) return true;
  return false;
}

void SequenceNode::MarkKilled() {
  TweenNode::MarkKilled();
  for (auto& it : items_)
    if (it.node) it.node->MarkKilled();
}

void SequenceNode::Release() {
  TweenNode::Release();
  for (auto& it : items_)
    if (it.node) it.node->Release();
  // The list's block goes back to the pool with the parts, not when the last handle goes.
  decltype(items_)(items_.get_allocator()).swap(items_);
}

double SequenceNode::Internal(int loop, double t) const {
  if (duration <= 0) return 0;
  const double d = duration;
  double x = (loopType == LoopType::Yoyo && loop % 2 == 1) ? d - t : t;
  if (ease == Ease::Linear) return std::clamp(x, 0.0, d);
  // Overshooting curves would run past the ends; the parts stop at their own ends anyway.
  return std::clamp(static_cast<double>(Evaluate(ease, static_cast<float>(x / d))) * d, 0.0, d);
}

double SequenceNode::ChildPos(const Item& item, double internal) const {
  return std::clamp(internal - Begin(item), 0.0, item.node->Full());
}

void SequenceNode::ApplyAt(double pos, bool fire) {
  if (!started_) {
    started_ = true;
    position_ = 0;
    internal_ = 0;
    loop_ = 0;
    entering_ = true;
  }
  while (!killed_ && (pos != position_ || entering_)) {
    if (pos > position_) {
      if (position_ >= LoopStart(loop_ + 1)) {
        ++loop_;
        const double start = Internal(loop_, 0);
        if (start != internal_) {  // a restart: the timeline jumps back without callbacks
          Jump(start);
          entering_ = true;
        }
      }
      StepTo(std::min(pos, LoopStart(loop_ + 1)), fire);
    } else if (pos < position_) {
      if (position_ <= LoopStart(loop_)) {
        --loop_;
        const double end = Internal(loop_, duration);
        if (end != internal_) {
          Jump(end);
          entering_ = true;
        }
      }
      StepTo(std::max(pos, LoopStart(loop_)), fire);
    } else {
      StepTo(pos, fire);  // standing at a loop's start: what sits there is still due
    }
  }
  // After a silent rewind, what sits where it landed is due again.
  if (!fire) entering_ = true;
}

void SequenceNode::StepTo(double stop, bool fire) {
  const double target = Internal(loop_, stop - LoopStart(loop_));
  const bool include = entering_;
  entering_ = false;
  position_ = stop;
  const double from = internal_;
  internal_ = target;
  Move(from, target, fire, include);
}

void SequenceNode::Move(double from, double to, bool fire, bool includeStart) {
  auto due = [&](double at) {
    if (at == from) return includeStart;
    return to >= from ? (at > from && at <= to) : (at < from && at >= to);
  };
  auto visit = [&](std::size_t i) {
    Item& it = items_[i];
    if (!it.node) {
      if (fire && it.callback && due(it.at)) {
        // Moved out rather than copied (a copy may allocate): a callback may kill the timeline,
        // which drops its items; it goes back to its place when the timeline is still there.
        auto cb = std::move(it.callback);
        it.callback = nullptr;
        cb();
        if (!killed_ && i < items_.size() && !items_[i].node && !items_[i].callback)
          items_[i].callback = std::move(cb);
      }
      return;
    }
    auto node = it.node;  // a callback may kill the timeline, which drops its items
    if (node->started() || to >= Begin(it)) node->Goto(ChildPos(it, to), fire);
  };
  // Forwards the parts run in the order they were added, backwards in reverse, so that of two parts
  // writing the same value the one in play wins.
  if (to >= from) {
    for (std::size_t i = 0; i < items_.size() && !killed_; ++i) visit(i);
  } else {
    for (std::size_t i = items_.size(); i-- > 0 && !killed_;) visit(i);
  }
}

void SequenceNode::Jump(double to) {
  if (to < internal_) {
    for (std::size_t i = items_.size(); i-- > 0 && !killed_;)
      if (auto node = items_[i].node; node && node->started()) node->Goto(ChildPos(items_[i], to), false);
  } else {
    for (std::size_t i = 0; i < items_.size() && !killed_; ++i)
      if (auto node = items_[i].node; node && (node->started() || to >= Begin(items_[i])))
        node->Goto(ChildPos(items_[i], to), false);
  }
  internal_ = to;
}

}  // namespace engine
