#pragma once
// Easing curves: progress in [0, 1] to eased progress. The back curves overshoot (past 1, or below 0
// first), with the usual overshoot of 1.70158.
namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InCubic,
  OutCubic,
  InQuart,
  OutQuart,
  InQuint,
  InSine,
  OutSine,
  InExpo,
  OutBack,
  InOutBack,
};

// What a tween eases with unless told otherwise: a quick start that settles softly.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of `t`, which is clamped to [0, 1]; every curve gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
