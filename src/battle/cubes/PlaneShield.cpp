/*
 * Runs the shield's picture and the global `isShield` flag from one clock. OnPlay switches both
 * on, Update fades the picture as time passes, and OnStop switches both off.
 */
#include "battle/cubes/PlaneShield.h"

#include <algorithm>
#include <cmath>

#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Ease.h"

using G = GameGlobalData;

// 8 s blinks from 5 and 12 s from 9, while 3 s gives blinkAt = end = 3 and so never blinks. A
// negative duration counts as 0.
ShieldTiming ShieldTiming::For(float duration) {
  ShieldTiming t;
  t.end = std::max(0.0f, duration);
  t.blinkAt = t.end <= kDefaultSeconds ? std::min(kSteadySeconds, t.end) : t.end - kBlinkSeconds;
  return t;
}

// Steps count from 0, even ones fading out: with blinkAt 5, t = 5.3 is halfway through step 1, on
// its way back to opaque.
float ShieldTiming::Alpha(float t) const {
  if (t < blinkAt) return 1;
  float steps = (t - blinkAt) / kBlinkStep;
  float k = std::floor(steps);
  float eased = engine::Evaluate(engine::kDefaultEase, steps - k);
  bool toTransparent = static_cast<long long>(k) % 2 == 0;
  return toTransparent ? 1 - eased : eased;
}

void PlaneShield::OnInit(engine::Transform& parent) {
  engine::Transform& tran = transform();
  tran.SetParent(&parent.object(), false);
  tran.localPosition = glm::vec3(0);
  tran.localRotation = glm::quat(1, 0, 0, 0);
  tran.localScale = glm::vec3(kScale);
  object().SetActive(false);
}

void PlaneShield::OnPlay(float duration) {
  G::isShield = true;
  _timing = ShieldTiming::For(duration);
  _elapsed = 0;
  _isPlaying = true;
  // Its effect's timer starts running now, also when taken while the battle stands.
  _isPause = false;
  object().SetActive(true);
  Show(0);
  // A duration of zero ends at once, rather than leaving the plane shielded until the next Update.
  if (!_timing.Shown(0)) OnStop();
}

void PlaneShield::OnStop() {
  _isPlaying = false;
  _isPause = false;
  object().SetActive(false);
  G::isShield = false;
}

void PlaneShield::Show(float t) {
  if (!sprRenderer) return;
  sprRenderer->SetColor(glm::vec4(1, 1, 1, _timing.Alpha(t)));
}

void PlaneShield::Update() {
  if (!_isPlaying || _isPause) return;
  _elapsed += engine::Runtime::Current().time().deltaTime();
  if (_elapsed >= _timing.end) {
    OnStop();
    return;
  }
  Show(static_cast<float>(_elapsed));
}
