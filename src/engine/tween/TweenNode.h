#pragma once
// The timeline behind a Tween handle: a tweener driving one value through a Track, or a sequence of
// nodes. Positions are seconds into a node's loops, its delay excluded. Only the root of a timeline
// is ticked by the TweenManager; nested nodes are moved by their sequence.
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPool.h"

namespace engine {

class Object;
class SequenceNode;
class TweenManager;

enum class LoopType {
  Restart,      // every loop plays from the start value again
  Yoyo,         // loops alternate forwards and backwards
  Incremental,  // every loop goes on from where the last one ended (tweeners only)
};

class TweenNode {
 public:
  virtual ~TweenNode() = default;

  // Settings; read when the node starts (or, for a nested node, when it joins its sequence).
  float duration = 0;  // one loop
  float delay = 0;
  int loops = 1;  // negative: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool unscaledTime = false;
  bool autoKill = true;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  void SetDelay(float seconds);
  // The object the node animates: it stops once the object is destroyed, and kill, pause and play by
  // target reach it. A component guard stops it once that component is destroyed.
  void SetTarget(Object& target);
  void SetGuard(const Handle<Component>& component);

  // Control of a root node; on a nested node these do nothing (its sequence decides).
  void Kill(bool complete);
  void Pause();
  void Play();
  void Restart();

  bool killed() const { return killed_; }
  bool paused() const { return paused_; }
  bool complete() const { return complete_; }
  bool nested() const { return parent_ != nullptr; }
  bool started() const { return started_; }
  // Ticked at least once (a node that has begun its delay can no longer join a sequence).
  bool touched() const { return touched_; }
  const TweenNode& Root() const;
  TweenNode& Root();

  // Whole loops and the length of all of them (infinite when endless).
  int LoopCount() const;
  double Full() const;
  double position() const { return position_; }

  // False once some target or guard of the timeline is destroyed.
  virtual bool TargetsAlive() const;
  // True when the node, or a node nested in it, animates `target`.
  virtual bool Animates(const Object& target) const;

  // Moves to `pos` (clamped to [0, Full()]) and writes the values; with `fire`, runs the callbacks
  // passed on the way, the update callback and, on reaching the end, the completion callback.
  void Goto(double pos, bool fire);
  // One frame of a root node, with the frame's game and real time.
  void Tick(double scaledDt, double realDt, unsigned long long stamp);
  // Drops callbacks, tracks and nested nodes once the node is dead, breaking handle cycles.
  virtual void Release();

 protected:
  friend class SequenceNode;
  friend class TweenManager;
  virtual void ApplyAt(double pos, bool fire) = 0;
  virtual void MarkKilled();
  void KillTimeline() { Root().MarkKilled(); }
  bool TargetAlive() const;
  void Settle();
  void DoRestart();
  double LoopStart(int k) const { return static_cast<double>(k) * duration; }

  Handle<Object> target_;
  Handle<Component> guard_;
  bool hasTarget_ = false;
  bool hasGuard_ = false;
  TweenNode* parent_ = nullptr;  // the sequence it is nested in
  TweenManager* manager_ = nullptr;
  double position_ = 0;
  double delayLeft_ = 0;
  unsigned long long lastTick_ = 0;
  bool started_ = false;
  bool touched_ = false;
  bool killed_ = false;
  bool paused_ = false;
  bool complete_ = false;
  bool busy_ = false;  // inside its own tick: completing and restarting wait until the step ends
  bool completeRequested_ = false;
  bool restartRequested_ = false;
};

// Reads and writes the one value a tweener drives.
class Track {
 public:
  virtual ~Track() = default;
  // Takes the start value; called once, when the tweener first runs.
  virtual void Start() = 0;
  // Writes the value at eased progress `e` of loop `k` (whole loops done, for incremental loops).
  virtual void Apply(float e, int k) = 0;
};

class Tweener : public TweenNode {
 public:
  explicit Tweener(PoolPtr<Track> track) : track_(std::move(track)) {}
  void Release() override;

 private:
  void ApplyAt(double pos, bool fire) override;
  PoolPtr<Track> track_;  // back to the pool once the tweener is dead
};

}  // namespace engine
