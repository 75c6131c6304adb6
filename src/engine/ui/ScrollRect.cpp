#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::SetContent(RectTransform* r) {
  content_ = r ? r->handle<RectTransform>() : Handle<RectTransform>();
}
void ScrollRect::SetViewport(RectTransform* r) {
  viewport_ = r ? r->handle<RectTransform>() : Handle<RectTransform>();
}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return object().GetComponent<RectTransform>();
}

bool ScrollRect::GetBounds(Bounds& b) const {
  RectTransform* view = viewport();
  RectTransform* content = content_.get();
  if (!view || !content) return false;
  // A view scaled to nothing (a popup at the start of its scale-in) has no inside to measure the
  // content in; measuring would give NaN positions that stay for good.
  glm::vec3 scale = view->transform().lossyScale();
  if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) return false;
  b.view = view->rect();
  auto corners = content->GetWorldCorners();
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (auto& c : corners) {
    glm::vec2 p = glm::vec2(view->transform().InverseTransformPoint(c));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // A content smaller than the view counts as filling it, pinned at its pivot's side.
  glm::vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
  glm::vec2 pivot = content->pivot();
  for (int a = 0; a < 2; ++a) {
    float excess = b.view.size()[a] - size[a];
    if (excess > 0) {
      centre[a] -= excess * (pivot[a] - 0.5f);
      size[a] = b.view.size()[a];
    }
  }
  b.content = Rect::MinMax(centre - size * 0.5f, centre + size * 0.5f);
  return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  Bounds b;
  if (!GetBounds(b)) return 0.0f;
  float hidden = b.content.size()[axis] - b.view.size()[axis];
  if (hidden <= 0.001f) return b.view.min()[axis] > b.content.min()[axis] + 0.001f ? 1.0f : 0.0f;
  return (b.view.min()[axis] - b.content.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 v) {
  SetNormalized(0, v.x);
  SetNormalized(1, v.y);
}

void ScrollRect::SetNormalized(int axis, float v) {
  Bounds b;
  if (!GetBounds(b)) return;
  v = std::clamp(v, 0.0f, 1.0f);
  float hidden = b.content.size()[axis] - b.view.size()[axis];
  float wantedMin = b.view.min()[axis] - v * hidden;
  glm::vec2 delta(0.0f);
  delta[axis] = wantedMin - b.content.min()[axis];
  RectTransform* content = content_.get();
  content->SetAnchoredPosition(content->anchoredPosition() + delta);
}

void ScrollRect::MoveContent(glm::vec2 delta) {
  RectTransform* content = content_.get();
  if (!content) return;
  if (!horizontal_) delta.x = 0;
  if (!vertical_) delta.y = 0;
  Bounds b;
  if (!GetBounds(b)) return;
  // Keep the content covering the view: its edges may not come inside the view's.
  for (int a = 0; a < 2; ++a) {
    float lo = b.content.min()[a] + delta[a], hi = b.content.max()[a] + delta[a];
    if (lo > b.view.min()[a])
      delta[a] -= lo - b.view.min()[a];
    else if (hi < b.view.max()[a])
      delta[a] += b.view.max()[a] - hi;
  }
  content->SetAnchoredPosition(content->anchoredPosition() + delta);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* view = viewport();
  RectTransform* content = content_.get();
  if (!IsActiveAndEnabled() || !view || !content) return;
  // From where the finger went down, so that the travel before the drag threshold is not lost.
  auto p = view->ScreenToLocalPoint(e.pressPosition);
  if (!p) return;
  dragging_ = true;
  dragStartPointer_ = *p;
  dragStartContent_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* view = viewport();
  RectTransform* content = content_.get();
  if (!dragging_ || !view || !content) return;
  auto p = view->ScreenToLocalPoint(e.position);
  if (!p) return;
  glm::vec2 target = dragStartContent_ + (*p - dragStartPointer_);
  MoveContent(target - content->anchoredPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  glm::vec2 now = normalizedPosition();
  if (now != reported_) {
    bool first = reported_.x < 0;
    reported_ = now;
    if (!first) onValueChanged.Invoke(now);
  }
}

}  // namespace engine
