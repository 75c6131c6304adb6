/*
 * Shifts a bound object's local y down on press and back up by the same amount on release, so the
 * two events have to come in pairs for it to return to its place.
 */
#pragma once
// Presses a picture down by 8 units while the pointer is down on it.
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

class ClickImage : public engine::Behaviour,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
 public:
  static constexpr float kPress = 8.0f;
  std::string TypeName() const override { return "ClickImage"; }

  VELMORA_BINDABLE(ClickImage)
  VELMORA_BIND(engine::Object*, tran);

  void OnPointerDown(engine::PointerEventData&) override { Move(-kPress); }
  void OnPointerUp(engine::PointerEventData&) override { Move(kPress); }

 private:
  // The shift is relative, so the layout's own position is kept: y 20 goes to 12 and back to 20.
  void Move(float dy) {
    if (tran) tran->transform().localPosition.y += dy;
  }
};
