/*
 * Rebuilds a widget piece by piece: CopyObject makes the object and its placement, then the
 * function for its kind adds the drawing component and copies its settings. Children and other
 * components of the source are not carried over, nor is its active state, so a caller that depends
 * on it sets it, as UIPagePoint does.
 */
#include "core/widgets/WidgetCopies.h"

#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
engine::Object& CopyObject(const engine::Object& source, engine::Object& parent) {
  engine::Object& copy = engine::Object::Create(source.name() + "(Clone)", &parent);
  copy.layer = source.layer;
  copy.tag = source.tag;
  // Local values, so the copy sits in its new parent as the source does in its own.
  copy.transform().localPosition = source.transform().localPosition;
  copy.transform().localRotation = source.transform().localRotation;
  copy.transform().localScale = source.transform().localScale;
  if (auto* r = source.GetComponent<engine::RectTransform>()) {
    auto& c = engine::RectTransform::Of(copy);
    // Anchors and pivot go first, because the size delta and anchored position are relative to
    // them.
    c.SetAnchors(r->anchorMin(), r->anchorMax());
    c.SetPivot(r->pivot());
    c.SetSizeDelta(r->sizeDelta());
    c.SetAnchoredPosition(r->anchoredPosition());
  }
  return copy;
}
}  // namespace

namespace WidgetCopies {

engine::Image& CopyImage(const engine::Image& source, engine::Object& parent) {
  engine::Object& copy = CopyObject(source.object(), parent);
  auto& img = copy.AddComponent<engine::Image>();
  // Settings are copied one by one: a new one on the component has to be added here, or copies
  // keep its default.
  img.SetSprite(source.sprite());
  img.SetColor(source.color());
  img.SetMaterial(source.material());
  img.SetRaycastTarget(source.raycastTarget());
  img.SetMaskInverted(source.maskInverted());
  img.SetType(source.type());
  img.SetFillMethod(source.fillMethod());
  img.SetFillOrigin(source.fillOrigin());
  img.SetFillClockwise(source.fillClockwise());
  img.SetFillAmount(source.fillAmount());
  return img;
}

engine::SpriteRenderer& CopySpriteRenderer(const engine::SpriteRenderer& source, engine::Object& parent) {
  engine::Object& copy = CopyObject(source.object(), parent);
  auto& r = copy.AddComponent<engine::SpriteRenderer>();
  r.SetSprite(source.sprite());
  r.SetColor(source.color());
  r.SetSortingOrder(source.sortingOrder());
  r.SetMaterial(source.material());
  return r;
}

}  // namespace WidgetCopies
