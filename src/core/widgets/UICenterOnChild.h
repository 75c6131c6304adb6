#pragma once
// The carousel of the plane selection: the pages are the active children of its grid but the first
// and the last, which are spacers.
#include <functional>

#include "core/widgets/UICenterOnChildBase.h"

class UICenterOnChild : public UICenterOnChildBase {
 public:
  std::string TypeName() const override { return "UICenterOnChild"; }

  // After a drag has ended and the nearest page is chosen.
  std::function<void()> dragEndCallback;

  void InitPageArray() { BuildPages(2); }
  // The current page's child; none while there are no children.
  engine::Object* GetCenterChild() const;

  void OnEndDrag(engine::PointerEventData& e) override;
};

// The carousel whose pages are all its grid's active children, built when it starts; a page whose
// item was deactivated since is not snapped to.
class UICenterOnChildWithPage : public UICenterOnChildBase {
 public:
  std::string TypeName() const override { return "UICenterOnChildWithPage"; }

  std::function<void()> onBeginDrag;
  std::function<void()> onEndDrag;

  void Refresh();
  void Start() override { BuildPages(0); }
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
};
