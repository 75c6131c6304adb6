#pragma once
// A timeline of nested nodes and callbacks placed at times. Its loops and ease act on the whole
// timeline; a nested node first runs (and takes its start values) when the timeline reaches it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class SequenceNode : public TweenNode {
 public:
  // Its part list lives in `pool`.
  explicit SequenceNode(const std::shared_ptr<TweenPool>& pool);

  // Places `node` at `at` seconds; false (and nothing changes) when the node cannot join: it has
  // started or begun its delay, is nested already, is dead, or would contain this sequence.
  bool Insert(double at, const std::shared_ptr<TweenNode>& node);
  void InsertCallback(double at, std::function<void()> fn);
  void ExtendTo(double end);
  // Where the last inserted node starts, for joining another node to it.
  double lastStart() const { return lastStart_; }

  bool TargetsAlive() const override;
  bool Animates(const Object& target) const override;
  void Release() override;

 private:
  struct Item {
    double at;
    std::shared_ptr<TweenNode> node;  // or a callback
    std::function<void()> callback;
  };
  void ApplyAt(double pos, bool fire) override;
  void MarkKilled() override;
  double Begin(const Item& item) const { return item.at + item.node->delay; }
  double ChildPos(const Item& item, double internal) const;
  // Timeline time of a point of a loop: reversed on the backward loops of a yoyo, then eased.
  double Internal(int loop, double t) const;
  // Timeline moves: with callbacks and the nested nodes' own callbacks, or silently (a loop restart).
  void Move(double from, double to, bool fire, bool includeStart);
  void Jump(double to);
  void StepTo(double stop, bool fire);

  std::vector<Item, PoolAllocator<Item>> items_;
  double lastStart_ = 0;
  double internal_ = 0;  // timeline time now
  int loop_ = 0;
  bool entering_ = false;  // at the start of a loop: callbacks at this very time are still due
};

}  // namespace engine
