#pragma once
// Tweens of UI values the engine's tweens do not drive by themselves: a fade group's opacity and a
// rectangle's anchored position. Each stops by itself once its object is gone.
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace idle {

engine::Tween FadeGroup(engine::CanvasGroup& group, float to, float duration);
engine::Tween MoveAnchored(engine::RectTransform& rect, glm::vec2 to, float duration);

}  // namespace idle
