/*
 * Loads one JSON object and answers typed lookups from it, with the environment taking precedence.
 * Load reads the file and hands its text to Parse, which keeps the object in values_. Every Get
 * ends in Read, which tries the variable, then the member that Find returned, then the caller's
 * default. Because the variable is read on each lookup, the environment matters at the time of the
 * Get, not of the load.
 */
#include "engine/settings/Settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/log/Log.h"
#include "engine/settings/DataDir.h"
#include "engine/text/NumberText.h"

namespace engine {

namespace {

template <class T>
constexpr const char* TypeName() {
  if constexpr (std::is_same_v<T, std::string>)
    return "a string";
  else if constexpr (std::is_same_v<T, int>)
    return "an int";
  else if constexpr (std::is_same_v<T, bool>)
    return "a bool";
  else
    return "a number";
}

// Converts a variable's text, or gives nullopt when it does not fit T, which Read reports as a
// wrong type.
template <class T>
std::optional<T> FromEnv(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, int>) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses trailing text: "12x" parses as 12 but stops at the x, so it gives
    // nullopt.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
  } else {
    return ParseDouble(text);
  }
}

template <class T>
std::optional<T> FromJson(const nlohmann::json& j) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_string()) return j.get<std::string>();
  } else if constexpr (std::is_same_v<T, int>) {
    // The parser stores non-negative integers as unsigned, so -3 takes this branch and 3 the next.
    // Both check the range before the cast: 3000000000 matches neither return and ends as nullopt.
    if (j.is_number_integer() && !j.is_number_unsigned()) {
      auto v = j.get<std::int64_t>();
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return static_cast<int>(v);
    } else if (j.is_number_unsigned() && j.get<std::uint64_t>() <= std::numeric_limits<int>::max()) {
      return static_cast<int>(j.get<std::uint64_t>());
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (j.is_boolean()) return j.get<bool>();
  } else {
    // Integers count too, so a file may write 1 where a double is read.
    if (j.is_number()) return j.get<double>();
  }
  return std::nullopt;
}

}  // namespace

// DataDir may throw DataDirError, which passes through to the caller; a missing or malformed file
// does not throw here.
Settings::Settings(Runtime&) : Settings(Load(DataDir() / kFileName)) {}

Settings Settings::Load(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return Settings();
  std::ifstream in(file, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (!in || in.bad()) {
    log::Error("settings file {} cannot be read; the defaults are used", file.string());
    return Settings();
  }
  return Parse(text, file.string());
}

Settings Settings::Parse(std::string_view text, std::string_view origin) {
  Settings s;
  s.origin_ = std::string(origin);
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // Only the position: the parser's own message quotes the text, which may hold a secret.
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    log::Error("settings file {} is not valid JSON (line {}, column {}); the defaults are used", origin, line,
               column);
    // values_ is still the empty object here, so lookups find nothing in it.
    return s;
  }
  if (!doc.is_object()) {
    log::Error("settings file {} is not a JSON object; the defaults are used", origin);
    return s;
  }
  s.values_ = std::move(doc);
  return s;
}

std::string Settings::EnvName(std::string_view key) {
  std::string name = "VELMORA_";
  for (std::size_t i = 0; i < key.size(); ++i) {
    // The character functions are undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    unsigned char c = static_cast<unsigned char>(key[i]);
    if (std::isupper(c) && i > 0) {
      unsigned char prev = static_cast<unsigned char>(key[i - 1]);
      // In "level2Name" the N follows a digit, giving VELMORA_LEVEL2_NAME; the 2 itself gets no
      // underscore.
      if (std::islower(prev) || std::isdigit(prev)) name += '_';
    }
    name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  }
  return name;
}

const nlohmann::json* Settings::Find(std::string_view key) const {
  auto it = values_.find(key);
  // The pointer leads into values_, so it must not outlive this object.
  return it == values_.end() ? nullptr : &*it;
}

namespace {
template <class T>
T Read(const nlohmann::json* fromFile, const std::string& origin, std::string_view key, T def,
       std::string_view env) {
  std::string var = env.empty() ? Settings::EnvName(key) : std::string(env);
  if (const char* v = std::getenv(var.c_str())) {
    // A value that does not parse falls through to the file: with "12x" in the variable and 3 in
    // the file, an int read warns and returns 3.
    if (auto x = FromEnv<T>(v)) return *x;
    log::Warn("setting {}: ${} is not {}; it is ignored", key, var, TypeName<T>());
  }
  if (fromFile) {
    if (auto x = FromJson<T>(*fromFile)) return *x;
    log::Warn("setting {} in {} is not {}; the default is used", key, origin, TypeName<T>());
  }
  return def;
}
}  // namespace

std::string Settings::Get(std::string_view key, std::string_view def, std::string_view env) const {
  return Read<std::string>(Find(key), origin_, key, std::string(def), env);
}
// Without this overload a string literal as default would pick the bool one, since pointer to bool
// is a built-in conversion and beats the one to string_view.
std::string Settings::Get(std::string_view key, const char* def, std::string_view env) const {
  return Get(key, std::string_view(def), env);
}
int Settings::Get(std::string_view key, int def, std::string_view env) const {
  return Read<int>(Find(key), origin_, key, def, env);
}
bool Settings::Get(std::string_view key, bool def, std::string_view env) const {
  return Read<bool>(Find(key), origin_, key, def, env);
}
double Settings::Get(std::string_view key, double def, std::string_view env) const {
  return Read<double>(Find(key), origin_, key, def, env);
}

}  // namespace engine
