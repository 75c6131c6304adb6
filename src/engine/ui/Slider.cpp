/*
 * Turns one clamped value into anchors for the fill and the handle; each setter ends in
 * UpdateVisuals, so the order of calls does not matter.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float v) {
  float old = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping: at 1, a call with 3 stays silent.
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = std::clamp(v, 0.0f, 1.0f);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
  fill_ = r ? r->handle<RectTransform>() : Handle<RectTransform>();
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handle_ = r ? r->handle<RectTransform>() : Handle<RectTransform>();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
  bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  if (RectTransform* f = fill_.get()) {
    glm::vec2 min(0.0f), max(1.0f);
    // At 0.25, RightToLeft fills from 0.75 to 1.
    if (reversed)
      min[axis] = 1.0f - value_;
    else
      max[axis] = value_;
    f->SetAnchors(min, max);
  }
  if (RectTransform* h = handle_.get()) {
    glm::vec2 min(0.0f), max(1.0f);
    // Equal anchors along the axis leave the handle's length there to its size delta.
    min[axis] = max[axis] = reversed ? 1.0f - value_ : value_;
    h->SetAnchors(min, max);
  }
}

}  // namespace engine
