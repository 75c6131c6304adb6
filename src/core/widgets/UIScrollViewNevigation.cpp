/*
 * Holds one scroll request at a time: NevigateVertical stores the item and the frame number, and
 * Update hands the item to Scroll once the frame count has moved on. A request made before then
 * replaces the waiting one.
 */
#include "core/widgets/UIScrollViewNevigation.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/ui/VerticalLayoutGroup.h"

void UIScrollViewNevigation::NevigateVertical(engine::RectTransform* item) {
  if (!content || !item) return;
  pending_ = item->handle<engine::RectTransform>();
  askedFrame_ = engine::Runtime::Current().time().frameCount();
}

void UIScrollViewNevigation::Update() {
  if (!pending_ || engine::Runtime::Current().time().frameCount() <= askedFrame_) return;
  engine::RectTransform* item = pending_.get();
  // Cleared before scrolling, so a request is spent even if the content is gone.
  pending_.reset();
  if (content) Scroll(*item);
}

void UIScrollViewNevigation::Scroll(const engine::RectTransform& item) {
  float top = 0, spacing = 0;
  if (auto* layout = content->object().GetComponent<engine::VerticalLayoutGroup>()) {
    top = layout->padding().top;
    spacing = layout->spacing();
  }
  float h = item.size().y;
  if (h <= 0) return;
  // With height 100, top padding 10 and spacing 5, an item at y -270 gives 210, so count is 2 and
  // the content moves to 215.
  float posY = -item.anchoredPosition().y - top - h / 2;
  float count = std::floor(posY / h);
  content->SetAnchoredPosition({content->anchoredPosition().x, h * count + spacing * (count + 1)});
}

glm::vec3 UIScrollViewNevigation::ConvertLocalPosToWorldPos(const engine::RectTransform& target) {
  glm::vec2 size = target.size();
  glm::vec2 pivot = target.pivot();
  // localPosition is that of the pivot: with pivot (0, 1) and size 200 by 100 the centre lies 100
  // right and 50 down.
  glm::vec3 local = target.transform().localPosition +
                    glm::vec3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f);
  engine::Object* parent = target.transform().parent();
  return parent ? parent->transform().TransformPoint(local) : local;
}
