#pragma once
// The shield picture around the player's plane, and the flag that keeps the plane unhurt while it
// shows. The shield lasts as long as the effect that switched it on: a steady picture, then a blink
// of 0.2 s fades to transparent and back, cut off when the effect ends. Up to 8 s the blink starts
// at 5 s; a longer effect stays steady until 3 s before its end. The shield's clock is game time
// and stands still while the battle is paused, as the effect's own timer does, so the picture and
// `isShield` end on the effect's end.
#include <string>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// When the shield of an effect of `duration` seconds blinks and ends, and how opaque it is.
struct ShieldTiming {
  static constexpr float kSteadySeconds = 5;
  static constexpr float kBlinkSeconds = 3;
  static constexpr float kBlinkStep = 0.2f;  // one fade to transparent, or back
  // A shield switched on without a duration lasts this long.
  static constexpr float kDefaultSeconds = kSteadySeconds + kBlinkSeconds;

  float blinkAt = kSteadySeconds;
  float end = kDefaultSeconds;

  static ShieldTiming For(float duration);
  bool Shown(float t) const { return t < end; }
  // 1 while steady; during the blink each step fades with the tweens' usual ease, to 0 on the odd
  // steps, back to 1 on the even ones.
  float Alpha(float t) const;
};

class PlaneShield : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "PlaneShield";
  static constexpr float kScale = 0.7f;
  std::string TypeName() const override { return kTypeName; }

  VELMORA_BINDABLE(PlaneShield)
  VELMORA_BIND(engine::SpriteRenderer*, sprRenderer);

  // Under its mount, at its origin, at 0.7 of the mount's scale, hidden.
  void OnInit(engine::Transform& parent);
  // Shown and opaque from now for `duration` seconds of battle time; a shield already showing
  // starts again.
  void OnPlay(float duration = ShieldTiming::kDefaultSeconds);
  void OnStop();
  // The battle's pause and resume.
  void Pause() { _isPause = true; }
  void Resume() { _isPause = false; }

  bool isPause() const { return _isPause; }
  bool isPlaying() const { return _isPlaying; }
  double elapsed() const { return _elapsed; }
  const ShieldTiming& timing() const { return _timing; }

  void Update() override;

 private:
  void Show(float t);
  ShieldTiming _timing;
  double _elapsed = 0;  // in double, as the timer service counts, so both end on the same frame
  bool _isPause = false;
  bool _isPlaying = false;
};
