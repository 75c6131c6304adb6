#pragma once
// What the two page-snapping carousels share: the pages of a scroll view at normalised positions,
// the glide towards the target page while the player does not drag, the snap to the nearest page
// when a drag ends, and stepping page by page.
#include <functional>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class UICenterOnChildBase : public engine::Behaviour,
                            public engine::BeginDragHandler,
                            public engine::EndDragHandler {
 public:
  float scrollSpeed = 8;
  VELMORA_BINDABLE(UICenterOnChildBase)
  VELMORA_BIND(engine::Object*, UIGrid);
  VELMORA_BIND(engine::ScrollRect*, scrollRect);
  std::vector<float> pageArray;
  float targetPagePosition = 0;
  bool isDrag = false;
  int pageCount = 0;
  int currentPage = 0;
  std::vector<engine::Handle<engine::Object>> items;

  void ToLeft();
  void ToRight();
  void SetCurrentPageIndex(int i);
  int GetCurrentPageIndex() const { return currentPage; }
  int GetTotalPages() const { return pageCount; }

  void Awake() override;
  void Update() override;
  void OnBeginDrag(engine::PointerEventData&) override { isDrag = true; }
  void OnEndDrag(engine::PointerEventData&) override;

 protected:
  // Lists the active children of the grid not listed yet, then lays out the pages: all listed items
  // but `spacers` of them, page i at i / (pages - 1); a single page sits at 0.
  void BuildPages(int spacers);
  // The page nearest the scroll position (an earlier page wins a tie); with `skipInactive`, later pages
  // whose item is inactive are passed over.
  int NearestPage(float position, bool skipInactive) const;
  void SnapToNearest(bool skipInactive);
  float ScrollPosition() const;
};
