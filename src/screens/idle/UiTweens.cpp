#include "screens/idle/UiTweens.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace idle {

// Both tweens take the object as their target, and a tween checks that its target is alive before
// every step, so the getter and setter hold the bare object: a pointer fits the callbacks' inline
// room, and starting a tween allocates nothing beyond the tween pool.

engine::Tween FadeGroup(engine::CanvasGroup& group, float to, float duration) {
  engine::Object* o = &group.object();
  auto get = [o]() -> float {
    auto* g = o->GetComponent<engine::CanvasGroup>();
    return g ? g->alpha() : 0.0f;
  };
  auto set = [o](const float& a) {
    if (auto* g = o->GetComponent<engine::CanvasGroup>()) g->SetAlpha(a);
  };
  return engine::Tween::To<float>(get, set, to, duration).SetTarget(*o);
}

engine::Tween MoveAnchored(engine::RectTransform& rect, glm::vec2 to, float duration) {
  engine::Object* o = &rect.object();
  auto get = [o]() -> glm::vec2 { return engine::RectTransform::Of(*o).anchoredPosition(); };
  auto set = [o](const glm::vec2& p) { engine::RectTransform::Of(*o).SetAnchoredPosition(p); };
  return engine::Tween::To<glm::vec2>(get, set, to, duration).SetTarget(*o);
}

}  // namespace idle
