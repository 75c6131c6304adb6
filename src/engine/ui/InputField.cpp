/*
 * Keeps the text itself and pushes it to the label whenever either changes, so the field also
 * works with no label.
 */
#include "engine/ui/InputField.h"

#include "engine/Runtime.h"
#include "engine/input/TextEntry.h"
#include "engine/ui/Label.h"

namespace engine {

void InputField::SetText(std::string t) {
  text_ = std::move(t);
  if (Label* l = label_.get()) l->SetText(text_);
}

Label* InputField::textComponent() const {
  return label_.get();
}

void InputField::OnPointerClick(PointerEventData&) {
  if (IsActiveAndEnabled()) Runtime::Current().Get<TextEntry>().Focus(this);
}

void InputField::SetTextComponent(Label* l) {
  label_ = l ? l->handle<Label>() : Handle<Label>();
  // A label attached late takes over the text set before it.
  if (l) l->SetText(text_);
}

}  // namespace engine
