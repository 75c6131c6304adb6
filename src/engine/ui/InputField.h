#pragma once
// A text field: holds its text and shows it in its label. A tap gives it the focus, and what is then
// typed (the runtime's TextEntry) goes to the end of its text; code may set the text as well.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Label;

class InputField : public Behaviour, public PointerClickHandler {
 public:
  static constexpr const char* kTypeName = "InputField";
  std::string TypeName() const override { return kTypeName; }

  const std::string& text() const { return text_; }
  void SetText(std::string t);
  Label* textComponent() const;
  void SetTextComponent(Label* l);

  void OnPointerClick(PointerEventData& e) override;

 private:
  std::string text_;
  Handle<Label> label_;
};

}  // namespace engine
