#include "screens/idle/UiTweens.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace idle {

engine::Tween FadeGroup(engine::CanvasGroup& group, float to, float duration) {
  engine::Handle<engine::Object> target = group.object().handle();
  auto get = [target]() -> float {
    engine::Object* o = target.get();
    auto* g = o ? o->GetComponent<engine::CanvasGroup>() : nullptr;
    return g ? g->alpha() : 0.0f;
  };
  auto set = [target](const float& a) {
    if (engine::Object* o = target.get())
      if (auto* g = o->GetComponent<engine::CanvasGroup>()) g->SetAlpha(a);
  };
  return engine::Tween::To<float>(get, set, to, duration).SetTarget(group.object());
}

engine::Tween MoveAnchored(engine::RectTransform& rect, glm::vec2 to, float duration) {
  engine::Handle<engine::Object> target = rect.object().handle();
  auto get = [target]() -> glm::vec2 {
    engine::Object* o = target.get();
    return o ? engine::RectTransform::Of(*o).anchoredPosition() : glm::vec2(0.0f);
  };
  auto set = [target](const glm::vec2& p) {
    if (engine::Object* o = target.get()) engine::RectTransform::Of(*o).SetAnchoredPosition(p);
  };
  return engine::Tween::To<glm::vec2>(get, set, to, duration).SetTarget(rect.object());
}

}  // namespace idle
