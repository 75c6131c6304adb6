#pragma once
// Where typed text goes: the one text field that has the focus (the last one tapped). The window
// hands over what the keyboard types; the headless runner stands in for it.
#include <string_view>

#include "engine/scene/Handle.h"

namespace engine {

class InputField;
class Runtime;

class TextEntry {
 public:
  explicit TextEntry(Runtime&) {}
  void Focus(InputField* field);
  InputField* focused() const;
  // Adds text (UTF-8) at the end of the focused field's text; nothing when no field has the focus.
  void Type(std::string_view text);
  // Removes the focused field's last character (a whole UTF-8 sequence).
  void Erase();

 private:
  Handle<InputField> focus_;
};

}  // namespace engine
