#pragma once
// The one place that ticks every tween, in the frame's tween phase: pausing or killing all of a
// scene's animation is one call here. Reached as Runtime::Get<TweenManager>().
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "engine/tween/TweenPool.h"

namespace engine {

class Object;
class TweenNode;

class TweenManager {
 public:
  explicit TweenManager(Runtime& rt);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager of the current runtime.
  static TweenManager& Current();

  // Every tween on `target`, sequences holding one included; returns how many were killed.
  int Kill(const Object& target, bool complete = false);
  void Pause(const Object& target);
  void Play(const Object& target);
  bool IsTweening(const Object& target) const;

  void KillAll(bool complete = false);
  void PauseAll();
  void PlayAll();
  // Tweens not yet killed (nested ones are counted with their sequence).
  std::size_t activeCount() const;

  // Advances every tween by the frame's game or real time; tweens made meanwhile start next frame.
  void Tick(float scaledDt, float realDt);
  // Counts ticks, so that a tween is moved at most once a frame.
  unsigned long long stamp() const { return stamp_; }

  // Takes a new tween into the timeline (the Tween factories call it).
  void Add(const std::shared_ptr<TweenNode>& node);
  // Where the Tween factories take the memory of nodes and tracks.
  const std::shared_ptr<TweenPool>& pool() const { return pool_; }

 private:
  template <class Fn>
  void EachRoot(Fn&& fn) const;

  Runtime& rt_;
  Runtime::HookId hook_;
  std::shared_ptr<TweenPool> pool_ = std::make_shared<TweenPool>();
  std::vector<std::shared_ptr<TweenNode>> tweens_;
  std::vector<std::shared_ptr<TweenNode>> added_;
  unsigned long long stamp_ = 0;
  bool ticking_ = false;
};

}  // namespace engine
