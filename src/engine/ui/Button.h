#pragma once
// A control that calls its listeners when tapped: pressed and released over it, while it is enabled,
// interactable and inside no canvas group that locks it.
#include "engine/scene/Component.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Button : public Behaviour, public PointerClickHandler {
 public:
  static constexpr const char* kTypeName = "Button";
  std::string TypeName() const override { return kTypeName; }

  Listeners<> onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Whether a tap would click it now.
  bool IsInteractable() const;

  void OnPointerClick(PointerEventData& e) override;

 private:
  bool interactable_ = true;
};

}  // namespace engine
