/*
 * Edits the focused field by rewriting its whole text through SetText.
 */
#include "engine/input/TextEntry.h"

#include <string>

#include "engine/ui/InputField.h"

namespace engine {

void TextEntry::Focus(InputField* field) {
  focus_ = field ? field->handle<InputField>() : Handle<InputField>();
}

InputField* TextEntry::focused() const {
  // An inactive field keeps the focus but takes no text, so typing reaches it again once it is
  // active.
  InputField* f = focus_.get();
  return f && f->object().activeInHierarchy() ? f : nullptr;
}

void TextEntry::Type(std::string_view text) {
  if (InputField* f = focused()) f->SetText(f->text() + std::string(text));
}

void TextEntry::Erase() {
  InputField* f = focused();
  if (!f || f->text().empty()) return;
  std::string t = f->text();
  // The empty check above keeps this from wrapping. With bytes 61 C3 A9, end goes from 2 to 1 and
  // 61 remains.
  std::size_t end = t.size() - 1;
  // Step back over UTF-8 continuation bytes to the start of the last character.
  while (end > 0 && (static_cast<unsigned char>(t[end]) & 0xC0) == 0x80) --end;
  t.erase(end);
  f->SetText(std::move(t));
}

}  // namespace engine
