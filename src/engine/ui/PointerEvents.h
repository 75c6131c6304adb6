#pragma once
// The pointer events the event system delivers, and the handler interfaces a component implements
// to receive them. An event goes to every enabled handler of its kind on the object it is sent to;
// down, click, drag and their kin bubble from the object under the pointer up to the first ancestor
// that handles them.
#include <glm/glm.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

struct PointerEventData {
  glm::vec2 position{0.0f};       // screen pixels, origin bottom left
  glm::vec2 delta{0.0f};          // since the previous sample
  glm::vec2 pressPosition{0.0f};  // where the pointer went down
  glm::vec3 worldPosition{0.0f};  // `position` through the main camera, at z 0
  bool dragging = false;
  bool eligibleForClick = false;
  Handle<Object> hit;           // what the pointer is over (UI first, then world targets)
  Handle<Object> pointerEnter;  // the object the pointer entered last
  Handle<Object> pointerPress;  // the object that took the down (or would take the click)
  Handle<Object> pointerDrag;   // the object that takes the drag
  bool hitIsUI = false;
};

struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct PointerClickHandler {
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct BeginDragHandler {
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct EndDragHandler {
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
