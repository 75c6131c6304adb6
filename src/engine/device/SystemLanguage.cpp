/*
 * Picks the language from the first locale variable that is set and not empty, using only the
 * first entry of its list.
 */
#include "engine/device/SystemLanguage.h"

#include <cstdlib>
#include <string>

namespace engine {

SystemLanguage DetectSystemLanguage() {
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (!value || !*value) continue;
    std::string_view name(value);
    // LANGUAGE is a priority list such as "zh_TW:en".
    return ParseLocaleName(name.substr(0, name.find(':')));
  }
  return SystemLanguage::English;
}

SystemLanguage ParseLocaleName(std::string_view name) {
  // Codeset and modifier go first, so "zh_TW.UTF-8" splits into "zh" and "TW".
  name = name.substr(0, name.find_first_of(".@"));
  std::string lang(name.substr(0, name.find_first_of("_-")));
  // Without the size check a bare "ko" would make substr(3) throw on two characters.
  std::string region(name.size() > lang.size() ? name.substr(lang.size() + 1) : std::string_view());
  if (lang == "zh") {
    if (region.empty()) return SystemLanguage::Chinese;
    // Matching prefixes lets "zh_Hant_HK" count as traditional, while "zh_Hans_HK" stays
    // simplified.
    for (const char* traditional : {"TW", "HK", "MO", "Hant"})
      if (region.rfind(traditional, 0) == 0) return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  if (lang == "ko") return SystemLanguage::Korean;
  if (lang == "en" || lang == "C" || lang == "POSIX" || lang.empty()) return SystemLanguage::English;
  return SystemLanguage::Other;
}

}  // namespace engine
