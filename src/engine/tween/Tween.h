#pragma once
// Tweens: a value animated from where it is when the tween starts to a target over a duration.
//
//   Tween::Scale(panel, 1.0f, 0.4f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tween pulse = Tween::Scale(label, 1.3f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
//
// A Tween is a cheap handle; copies refer to the same tween, and a handle to a finished or killed
// tween stays safe to use (every call then does nothing). A new tween plays at once: it first moves
// in the current frame's tween phase (or the next frame's, when made inside that phase) and takes
// its start value then, after its delay. It runs in game time (slowed by the time scale) unless set
// to unscaled time, eases with kDefaultEase (OutQuad) unless told otherwise, and is killed when it
// completes unless auto-kill is off. A tween on an object stops, without callbacks, once the object
// is destroyed. The settings are meant to be made right after creation.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/tween/Coloured.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tracks.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class Object;

class Tween {
 public:
  Tween() = default;  // empty: every call does nothing

  // Positions: world (Move) or local to the parent (MoveLocal); per axis, the other axes are left
  // to whatever else moves them.
  static Tween Move(Object& o, glm::vec3 to, float duration);
  static Tween MoveX(Object& o, float to, float duration);
  static Tween MoveY(Object& o, float to, float duration);
  static Tween MoveZ(Object& o, float to, float duration);
  static Tween MoveLocal(Object& o, glm::vec3 to, float duration);
  static Tween MoveLocalX(Object& o, float to, float duration);
  static Tween MoveLocalY(Object& o, float to, float duration);
  static Tween MoveLocalZ(Object& o, float to, float duration);
  // Local scale, uniform or per axis.
  static Tween Scale(Object& o, float to, float duration);
  static Tween Scale(Object& o, glm::vec3 to, float duration);
  static Tween ScaleX(Object& o, float to, float duration);
  static Tween ScaleY(Object& o, float to, float duration);
  static Tween ScaleZ(Object& o, float to, float duration);
  // Rotation to Euler degrees (world or local) by the shortest way; incremental loops keep turning by
  // the same rotation. RotateBy adds Euler degrees about the object's own axes, beyond 360 too.
  static Tween Rotate(Object& o, glm::vec3 degrees, float duration);
  static Tween RotateLocal(Object& o, glm::vec3 degrees, float duration);
  static Tween RotateBy(Object& o, glm::vec3 degrees, float duration);
  // Colour, or alpha alone.
  static Tween Colour(Coloured& c, glm::vec4 to, float duration);
  static Tween Fade(Coloured& c, float alpha, float duration);
  // Shakes the local position about where it is (see ShakeParams); eased linearly unless told.
  static Tween ShakePosition(Object& o, float duration, ShakeParams params = {});
  static Tween Shake(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                     float duration, ShakeParams params = {});
  // Readies the tween memory of `count` shakes of `duration` and `vibrato` playing at once, so that
  // the first ones start without the heap. Draws no random numbers and moves nothing.
  static void ReserveShakes(int count, float duration, int vibrato);
  // A float, glm::vec2, glm::vec3 or glm::vec4 through a getter and a setter; SetTarget ties it to
  // an object.
  template <class T>
  static Tween To(std::function<T()> get, std::function<void(const T&)> set, T to, float duration);
  // Types `text` out through the setter, from empty to the whole text.
  static Tween Text(std::function<void(const std::string&)> set, std::string text, float duration);

  Tween& SetEase(Ease ease);
  // `count` loops (negative: endless) of the given kind.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  Tween& SetUnscaledTime(bool unscaled = true);
  // Kept after completing, for a later Restart; kill it when done with it.
  Tween& SetAutoKill(bool autoKill);
  Tween& SetTarget(Object& target);
  Tween& OnComplete(std::function<void()> fn);
  // After every move of the tween.
  Tween& OnUpdate(std::function<void()> fn);

  // Kill with `complete` jumps to the end first (the completion callback runs); an endless tween
  // has no end and only stops. A tween nested in a sequence is controlled by its sequence.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  // Back to the start values it took when it first ran, delay included, and playing.
  void Restart();

  bool IsActive() const;   // not killed (completed and kept counts as active)
  bool IsPlaying() const;  // active, not paused and not at its end
  bool IsComplete() const;
  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const Tween& o) const { return node_ == o.node_; }

 protected:
  friend class Sequence;
  explicit Tween(std::shared_ptr<TweenNode> node);
  static Tween Make(PoolPtr<Track> track, float duration, Object* target);
  static Tween Bind(Tween tw, Coloured& c);

  std::shared_ptr<TweenNode> node_;
};

}  // namespace engine
