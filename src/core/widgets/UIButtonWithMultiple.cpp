/*
 * Shows one picture of a list by switching objects on and off, with initIndex serving as both the
 * starting look and the current one.
 */
#include "core/widgets/UIButtonWithMultiple.h"

#include "engine/scene/Object.h"

void UIButtonWithMultiple::SetShown(int index, bool shown) {
  if (index < 0 || index >= static_cast<int>(imgContents.size())) return;
  if (auto* img = imgContents[static_cast<std::size_t>(index)]) img->object().SetActive(shown);
}

void UIButtonWithMultiple::Awake() {
  for (int i = 0; i < static_cast<int>(imgContents.size()); ++i) SetShown(i, i == initIndex);
}

// May be called before Awake, which then applies the index stored here. An index outside the list
// hides the current look and shows none.
void UIButtonWithMultiple::SetEnable(int index) {
  if (index == initIndex) return;
  SetShown(initIndex, false);
  SetShown(index, true);
  initIndex = index;
}
