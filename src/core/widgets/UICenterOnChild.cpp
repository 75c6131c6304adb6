/*
 * Chooses the nearest page when a drag ends and only then tells the listener, so the callback runs
 * after the choice.
 */
#include "core/widgets/UICenterOnChild.h"

engine::Object* UICenterOnChild::GetCenterChild() const {
  // Item 0 is the leading spacer, so page 0 is item 1.
  std::size_t k = static_cast<std::size_t>(currentPage + 1);
  if (items.empty() || k >= items.size()) return nullptr;
  return items[k].get();
}

void UICenterOnChild::OnEndDrag(engine::PointerEventData&) {
  SnapToNearest(false);
  if (dragEndCallback) dragEndCallback();
}

void UICenterOnChildWithPage::Refresh() {
  items.clear();
  BuildPages(0);
}

void UICenterOnChildWithPage::OnBeginDrag(engine::PointerEventData& e) {
  // The override replaces the base's handler, so the base is called explicitly, before the
  // listener.
  UICenterOnChildBase::OnBeginDrag(e);
  if (onBeginDrag) onBeginDrag();
}

void UICenterOnChildWithPage::OnEndDrag(engine::PointerEventData&) {
  SnapToNearest(true);
  if (onEndDrag) onEndDrag();
}
