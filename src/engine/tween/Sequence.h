#pragma once
// A sequence plays tweens and callbacks on one timeline, as one tween: it loops, eases (Linear by
// default, so the parts keep their own eases), pauses and is killed as a whole.
//
//   Sequence::Create()
//       .Append(Tween::MoveLocalY(box, 0, 1).SetEase(Ease::InQuint))
//       .Append(Tween::ScaleY(box, 0.8f, 0.3f))
//       .Join(Tween::ScaleX(box, 1.1f, 0.3f))
//       .AppendInterval(0.5f)
//       .AppendCallback([] { ... });
//
// A part joins with its settings as they are then (loops, ease, delay, callbacks); an endless part
// plays once. A tween that has begun to play, or sits in another sequence, cannot join (logged).
// Parts take their start values when the timeline first reaches them. Incremental loops of a whole
// sequence restart.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceNode;

class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  // After everything added so far.
  Sequence& Append(const Tween& t);
  // Together with the tween added last.
  Sequence& Join(const Tween& t);
  Sequence& Insert(float at, const Tween& t);
  // A pause at the end.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

  // One loop of the timeline, in seconds.
  float duration() const;

 private:
  explicit Sequence(std::shared_ptr<SequenceNode> node);
  SequenceNode* seq() const;
  void Add(double at, const Tween& t);
};

}  // namespace engine
