/*
 * Invokes the click listeners only while the button is interactable, active and locked by no
 * canvas group.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(object());
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
