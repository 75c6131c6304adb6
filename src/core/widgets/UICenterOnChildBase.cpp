/*
 * Lays the listed children out as pages and glides the scroll view between them. BuildPages fills
 * pageArray; the end of a drag, ToLeft, ToRight and SetCurrentPageIndex then choose currentPage
 * and copy its position to targetPagePosition. They don't scroll themselves: Update closes the gap
 * frame by frame while isDrag is false.
 */
#include "core/widgets/UICenterOnChildBase.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"

void UICenterOnChildBase::Awake() {
  if (!scrollRect) scrollRect = object().GetComponent<engine::ScrollRect>();
}

void UICenterOnChildBase::BuildPages(int spacers) {
  if (UIGrid) {
    for (std::size_t i = 0; i < UIGrid->transform().childCount(); ++i) {
      engine::Object* child = UIGrid->transform().GetChild(i);
      if (!child->activeSelf()) continue;
      // Safe to repeat: a child already listed is not added again, and one that has since been
      // hidden keeps its entry, so the indices of the others hold.
      bool listed = std::any_of(items.begin(), items.end(), [&](const auto& h) { return h.get() == child; });
      if (!listed) items.push_back(child->handle());
    }
  }
  // Five items with two spacers make three pages, at 0, 0.5 and 1.
  pageCount = std::max(0, static_cast<int>(items.size()) - spacers);
  pageArray.assign(static_cast<std::size_t>(pageCount), 0.0f);
  // One page would divide by zero; it simply sits at the start.
  if (pageCount > 1)
    for (int i = 0; i < pageCount; ++i)
      pageArray[static_cast<std::size_t>(i)] =
          static_cast<float>(i) * (1.0f / static_cast<float>(pageCount - 1));
}

float UICenterOnChildBase::ScrollPosition() const {
  if (!scrollRect) return 0;
  return scrollRect->horizontal() ? scrollRect->horizontalNormalizedPosition()
                                  : scrollRect->verticalNormalizedPosition();
}

void UICenterOnChildBase::Update() {
  if (isDrag || !scrollRect) return;
  // The share of the remaining distance covered this frame. At speed 8 a frame of 0.05 s covers
  // 40% of it; the clamp makes a frame of 0.125 s or longer land on the target instead of
  // overshooting.
  float t = std::clamp(scrollSpeed * engine::Runtime::Current().time().deltaTime(), 0.0f, 1.0f);
  if (scrollRect->horizontal()) {
    float cur = scrollRect->horizontalNormalizedPosition();
    scrollRect->SetHorizontalNormalizedPosition(cur + (targetPagePosition - cur) * t);
  } else if (scrollRect->vertical()) {
    float cur = scrollRect->verticalNormalizedPosition();
    scrollRect->SetVerticalNormalizedPosition(cur + (targetPagePosition - cur) * t);
  }
}

int UICenterOnChildBase::NearestPage(float position, bool skipInactive) const {
  int best = 0;
  float bestDistance = 0;
  for (int i = 0; i < pageCount; ++i) {
    // Page 0 is measured even when its item is inactive, since it seeds bestDistance and is the
    // answer when no other page qualifies.
    if (skipInactive && i > 0) {
      std::size_t k = static_cast<std::size_t>(i);
      if (k < items.size() && (!items[k] || !items[k]->activeSelf())) continue;
    }
    float d = std::abs(pageArray[static_cast<std::size_t>(i)] - position);
    if (i == 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void UICenterOnChildBase::SnapToNearest(bool skipInactive) {
  // Cleared before the page check, so the glide resumes even when there are no pages.
  isDrag = false;
  if (pageCount < 1) return;
  currentPage = NearestPage(ScrollPosition(), skipInactive);
  targetPagePosition = pageArray[static_cast<std::size_t>(currentPage)];
}

void UICenterOnChildBase::OnEndDrag(engine::PointerEventData&) {
  SnapToNearest(false);
}

void UICenterOnChildBase::ToLeft() {
  if (currentPage >= 1) SetCurrentPageIndex(currentPage - 1);
}

void UICenterOnChildBase::ToRight() {
  if (currentPage < pageCount - 1) SetCurrentPageIndex(currentPage + 1);
}

void UICenterOnChildBase::SetCurrentPageIndex(int i) {
  if (i < 0 || i >= pageCount) return;
  currentPage = i;
  targetPagePosition = pageArray[static_cast<std::size_t>(i)];
}
