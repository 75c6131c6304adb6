#include "economy/merge/MergeTarget.h"

#include "engine/scene/Scene.h"

void MergeTarget::OnDestroyDragObj() {
  if (engine::Object* copy = _dragObj.get()) {
    copy->SetActive(false);
    copy->scene().Destroy(*copy);
  }
  _dragObj.reset();
  _isDraging = false;
}

void MergeTarget::OnPointerDown(engine::PointerEventData& e) {
  if (!_canTouch || _isDraging) return;
  _isDraging = true;
  _pointerWorld = e.worldPosition;
  OnMouseDownEvent();
}

void MergeTarget::OnDrag(engine::PointerEventData& e) {
  if (!_canTouch) return;
  _pointerWorld = e.worldPosition;
  OnMouseDragEvent();
}

void MergeTarget::OnPointerUp(engine::PointerEventData& e) {
  if (!_canTouch) return;
  _pointerWorld = e.worldPosition;
  OnMouseUpEvent();
  // A press that made no drag copy (refused while an automatic merge ran) must not hold the plane.
  if (!_dragObj) _isDraging = false;
}
