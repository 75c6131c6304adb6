/*
 * Copies one language's strings into the LanguageConfig fields in a single pass. Init drives it:
 * GetLanguage supplies the source and sets the resource code, two notices are unescaped, and the
 * plane texts get a callback that goes back through GetLanguage. A later change of systemLanguage
 * therefore reaches the plane texts at their next lookup, but LanguageConfig only after another
 * Init.
 */
#include "core/LanguageManager.h"

#include "core/LanguageConfig.h"
#include "data/PlaneConfig.h"

namespace Tindrel {

namespace {

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: an empty string is found at every position and the
// loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

// The two long notices carry their line breaks and full-width spaces as escapes in the table.
std::string Unescape(std::string text) {
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "\\u3000", "\u3000");
  return text;
}

}  // namespace

std::unique_ptr<Language> LanguageManager::GetLanguage() {
  switch (systemLanguage) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
      language = "cn";
      return std::make_unique<LanguageCn>();
    // Shares the "cn" resource names with Simplified but reads its own texts, so `language` alone
    // cannot tell the two apart.
    case engine::SystemLanguage::ChineseTraditional:
      language = "cn";
      return std::make_unique<LanguageTraditional>();
    case engine::SystemLanguage::Korean:
      language = "kor";
      return std::make_unique<LanguageKorean>();
    default:
      language = "en";
      return std::make_unique<LanguageEn>();
  }
}

bool LanguageManager::IsCn() const {
  return systemLanguage == engine::SystemLanguage::Chinese ||
         systemLanguage == engine::SystemLanguage::ChineseSimplified;
}

void LanguageManager::Init() {
  auto source = GetLanguage();
// Entries numbered 0 or below keep the value they have. An array with first 10 and size 3 takes
// texts 10, 11 and 12.
#define VELMORA_FILL_TEXT(name, number, text) \
  if (number > 0) LanguageConfig::name = source->GetTxt(number);
  VELMORA_LANGUAGE_TEXTS(VELMORA_FILL_TEXT)
#undef VELMORA_FILL_TEXT
#define VELMORA_FILL_ARRAY(name, first, size, texts) \
  if (first > 0)                                     \
    for (int i = 0; i < size; ++i) LanguageConfig::name[i] = source->GetTxt(first + i);
  VELMORA_LANGUAGE_ARRAYS(VELMORA_FILL_ARRAY)
#undef VELMORA_FILL_ARRAY
  LanguageConfig::goldLevel_MainContext1 = Unescape(LanguageConfig::goldLevel_MainContext1);
  LanguageConfig::endlessLevel_Context = Unescape(LanguageConfig::endlessLevel_Context);
  // Asked anew at every text, as the plane texts always followed the system language of the moment.
  PlaneConfig::Instance().SetTexts(
      [](int number) { return LanguageManager::Instance().GetLanguage()->GetTxt(number); });
}

}  // namespace Tindrel
