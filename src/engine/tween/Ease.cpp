/*
 * Maps progress to eased progress with one closed formula per curve, keeping no state between
 * calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kBack = 1.70158f;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = t - 1;  // the out curves are the in curves mirrored about the end
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - u * u;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return u * u * u + 1;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - u * u * u * u;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InExpo:
      // The power alone would give 2^-10, about 0.001, at the start, so 0 is returned outright.
      return t == 0 ? 0 : std::pow(2.0f, 10 * u);
    case Ease::OutBack:
      return u * u * ((kBack + 1) * u + kBack) + 1;
    case Ease::InOutBack: {
      const float s = kBack * 1.525f;
      float x = t * 2;
      if (x < 1) return 0.5f * (x * x * ((s + 1) * x - s));
      // The two halves meet at 0.5: x = 1 becomes -1 here, and the formula below gives 0.5 * (-(s
      // + 1) + s + 2).
      x -= 2;
      return 0.5f * (x * x * ((s + 1) * x + s) + 2);
    }
  }
  // Reached only by a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace engine
