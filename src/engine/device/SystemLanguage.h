#pragma once
// The language the user runs the desktop in, read from the locale environment
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, the first one set).
#include <string_view>

namespace engine {

enum class SystemLanguage { Chinese, ChineseSimplified, ChineseTraditional, Korean, English, Other };

SystemLanguage DetectSystemLanguage();
// "zh_CN.UTF-8" gives ChineseSimplified, "zh_TW" ChineseTraditional, "ko_KR" Korean, "C" English.
SystemLanguage ParseLocaleName(std::string_view name);

}  // namespace engine
