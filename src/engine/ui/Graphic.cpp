/*
 * Looks up the rectangle, canvas and group alpha in the object tree at each call, keeping no
 * copies here.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
  RectTransform::Of(object());
}

RectTransform& Graphic::rectTransform() {
  return RectTransform::Of(object());
}

Canvas* Graphic::canvas() const {
  return object().GetComponentInParent<Canvas>();
}

float Graphic::EffectiveAlpha() const {
  return color_.w * CanvasGroup::AlphaAt(object());
}

bool Graphic::DrawsAt(glm::vec2 local) const {
  // Without a RectTransform no point counts as drawn, so a mask shaped by this graphic would be
  // empty.
  auto* r = object().GetComponent<RectTransform>();
  return r && r->rect().Contains(local);
}

}  // namespace engine
