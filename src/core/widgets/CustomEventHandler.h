/*
 * Routes each pointer event through one shared static function to the std::function stored for
 * that kind of event, so a control's behaviour can be set from outside without a subclass. The
 * event travels by reference from the override to the callback, which therefore works on the
 * caller's own event data. A derived class adds bound pictures and labels and leaves the routing
 * as it is.
 */
#pragma once
// Forwards the pointer events of its UI object to callbacks that a mediator sets; an event without
// a callback is taken and dropped.
#include <functional>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"

class CustomEventHandler : public engine::Behaviour,
                           public engine::PointerClickHandler,
                           public engine::PointerEnterHandler,
                           public engine::PointerExitHandler,
                           public engine::PointerDownHandler,
                           public engine::DragHandler,
                           public engine::PointerUpHandler,
                           public engine::EndDragHandler {
 public:
  using Action = std::function<void(engine::PointerEventData&)>;
  std::string TypeName() const override { return "CustomEventHandler"; }

  // Each slot holds one callback, and assigning a new one replaces the earlier one.
  Action ActionDrag, ActionEndDrag, ActionPointerClick, ActionPointerDown, ActionPointerUp,
      ActionPointerEnter, ActionPointerExit;

  void OnPointerClick(engine::PointerEventData& e) override { Forward(ActionPointerClick, e); }
  void OnPointerEnter(engine::PointerEventData& e) override { Forward(ActionPointerEnter, e); }
  void OnPointerExit(engine::PointerEventData& e) override { Forward(ActionPointerExit, e); }
  void OnPointerDown(engine::PointerEventData& e) override { Forward(ActionPointerDown, e); }
  void OnDrag(engine::PointerEventData& e) override { Forward(ActionDrag, e); }
  void OnPointerUp(engine::PointerEventData& e) override { Forward(ActionPointerUp, e); }
  void OnEndDrag(engine::PointerEventData& e) override { Forward(ActionEndDrag, e); }

 private:
  // Calling an empty std::function throws, so the test lets a mediator set just the events it
  // needs. The action runs in place and not as a copy, so a callback must not replace or clear its
  // own slot while it is running.
  static void Forward(const Action& action, engine::PointerEventData& e) {
    if (action) action(e);
  }
};

// The same, with the pictures and labels of a several-looks control.
class UIEventHandlerWithMultiple : public CustomEventHandler {
 public:
  std::string TypeName() const override { return "UIEventHandlerWithMultiple"; }

  VELMORA_BINDABLE(UIEventHandlerWithMultiple)
  VELMORA_BIND(std::vector<engine::Image*>, imgContents);
  VELMORA_BIND(std::vector<engine::Label*>, txtContents);
};
