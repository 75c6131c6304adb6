#pragma once
// A plane on the board: its row, and the pointer routing of the drag. A press starts a drag unless
// one is running or the plane is taken up by a merge; the plane then follows the pointer as a drag
// copy under the board's root until it is dropped.
#include <glm/glm.hpp>

#include "economy/merge/MergeObject.h"
#include "economy/merge/MergeTargetData.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/PointerEvents.h"

class MergeTarget : public MergeObject,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::DragHandler {
 public:
  MergeTargetData data;
  // The picture copied for dragging (part of the template).
  engine::SpriteRenderer* dragSprite = nullptr;

  virtual void SetSprite() {}
  // The drag copy goes at once.
  void OnDestroyDragObj() override;
  bool canTouch() const { return _canTouch; }
  engine::Object* dragObj() const { return _dragObj.get(); }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

 protected:
  engine::Handle<engine::Object> _dragObj;
  bool _isDraging = false;
  glm::vec3 _pointerWorld{0.0f};  // the pointer through the main camera, as of the last event
};
