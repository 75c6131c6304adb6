#pragma once
// A viewport onto a larger content rectangle that the player drags, horizontally, vertically or
// both. The content is a child of the viewport (the scroll view's own rectangle unless another is
// set) and stays inside it (clamped: no elastic overshoot and no inertia). The normalised position
// is 0 at the content's left or bottom edge and 1 at its right or top edge.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  static constexpr const char* kTypeName = "ScrollRect";
  std::string TypeName() const override { return kTypeName; }

  // Heard after the frame in which the normalised position changed.
  Listeners<glm::vec2> onValueChanged;

  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* r);
  // The scroll view's own rectangle unless one is set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* r);

  glm::vec2 normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
  }
  void SetNormalizedPosition(glm::vec2 v);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
  bool dragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Rect view, content;
  };
  bool GetBounds(Bounds& b) const;
  float NormalizedPosition(int axis) const;
  void SetNormalized(int axis, float v);
  // Moves the content by `delta` (viewport units), as far as it may go.
  void MoveContent(glm::vec2 delta);

  bool horizontal_ = true;
  bool vertical_ = true;
  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool dragging_ = false;
  glm::vec2 dragStartPointer_{0.0f};
  glm::vec2 dragStartContent_{0.0f};
  glm::vec2 reported_{-1.0f};
};

}  // namespace engine
