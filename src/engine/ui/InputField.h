#pragma once
// A text field: holds its text and shows it in its label. Typing is not handled; the text is set
// by code (and by tests standing in for the player).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Label;

class InputField : public Behaviour {
 public:
  static constexpr const char* kTypeName = "InputField";
  std::string TypeName() const override { return kTypeName; }

  const std::string& text() const { return text_; }
  void SetText(std::string t);
  Label* textComponent() const;
  void SetTextComponent(Label* l);

 private:
  std::string text_;
  Handle<Label> label_;
};

}  // namespace engine
