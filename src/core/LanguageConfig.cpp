/*
 * Puts the UI texts back to their built-in values by expanding the same two lists that declare
 * them, so an entry added to a list is reset too.
 */
#include "core/LanguageConfig.h"

// Assigns into the existing strings and arrays, so references to them stay valid but show the
// built-in text afterwards. Whatever was loaded from the Language table is lost until it is loaded
// again.
void LanguageConfig::ResetForTests() {
// The number is ignored, so entries numbered 0 are restored as well, should code have changed
// them.
#define VELMORA_RESET_TEXT(name, number, text) name = text;
  // Becomes one assignment per entry, for example common_got = "知道了"; the bare names resolve
  // because this is a member of LanguageConfig.
  VELMORA_LANGUAGE_TEXTS(VELMORA_RESET_TEXT)
#undef VELMORA_RESET_TEXT
#define VELMORA_RESET_ARRAY(name, first, size, texts) name = std::array<std::string, size> texts;
  VELMORA_LANGUAGE_ARRAYS(VELMORA_RESET_ARRAY)
#undef VELMORA_RESET_ARRAY
}
