/*
 * Runs one pass over the children with a cursor y that starts at the top padding and grows
 * downwards, then takes this rectangle's own height from where the cursor stopped.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Rebuild() {
  RectTransform& self = RectTransform::Of(object());
  // Lists inside lists: a child that fits its own height lays out first.
  for (auto& child : object().children())
    if (child->activeInHierarchy())
      if (auto* inner = child->GetComponent<VerticalLayoutGroup>(); inner && inner->enabled())
        inner->Rebuild();

  float avail = self.rect().width - padding_.left - padding_.right;
  float y = padding_.top;
  int placed = 0;
  for (auto& child : object().children()) {
    if (!child->activeInHierarchy()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    // Read the size before the anchors change: with both anchors on one corner, the size delta
    // alone then gives the size.
    glm::vec2 size = rt->size();
    if (controlWidth_) size.x = avail;
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetSizeDelta(size);
    float x = padding_.left;
    if (alignment_ == Alignment::Center)
      x += (avail - size.x) * 0.5f;
    else if (alignment_ == Alignment::Right)
      x += avail - size.x;
    glm::vec2 pivot = rt->pivot();
    // Anchored y counts upwards from the top edge, hence the minus: y 20, height 100 and pivot 0.5
    // give -70.
    rt->SetAnchoredPosition({x + size.x * pivot.x, -(y + size.y * (1.0f - pivot.y))});
    y += size.y + spacing_;
    ++placed;
  }
  if (fitHeight_) {
    // Takes back the spacing added after the last child.
    float total = placed ? y - spacing_ + padding_.bottom : padding_.top + padding_.bottom;
    self.SetSizeWithCurrentAnchors(1, total);
  }
}

}  // namespace engine
