#pragma once
// Readers for the properties of engine components in object templates. They throw with a message
// naming what is wrong; the template loader adds the resource, node and component.
#include <glm/glm.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

namespace engine::props {

// Throws on a key that is not one of `known` ("type" and "bind" are always allowed): a misspelt
// property must not pass silently.
void CheckKeys(const nlohmann::json& j, std::initializer_list<std::string_view> known);
// [x, y]
glm::vec2 Vec2(const nlohmann::json& v);
// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1
glm::vec4 Colour(const nlohmann::json& v);

// An enumeration by name: one of `names`, in the order of the enum's values.
template <class E>
E Enum(const nlohmann::json& v, std::initializer_list<std::pair<std::string_view, E>> names) {
  std::string s = v.get<std::string>();
  for (auto& [n, e] : names)
    if (n == s) return e;
  throw std::runtime_error("unknown value \"" + s + "\"");
}

// Calls `fn(value)` when the key is present.
template <class Fn>
void If(const nlohmann::json& j, const char* key, Fn&& fn) {
  if (auto it = j.find(key); it != j.end()) fn(*it);
}

}  // namespace engine::props
