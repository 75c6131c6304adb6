/*
 * Checks and converts template JSON, throwing on a wrong shape instead of falling back to a
 * default.
 */
#include "engine/ui/JsonProps.h"

#include <stdexcept>

#include "engine/ui/Label.h"

namespace engine::props {

void CheckKeys(const nlohmann::json& j, std::initializer_list<std::string_view> known) {
  if (!j.is_object()) throw std::runtime_error("properties must be an object");
  for (auto& [key, value] : j.items()) {
    // These two are accepted here so that callers need not list them.
    if (key == "type" || key == "bind") continue;
    bool ok = false;
    for (auto k : known) ok = ok || k == key;
    if (!ok) throw std::runtime_error("unknown property \"" + key + "\"");
  }
}

glm::vec2 Vec2(const nlohmann::json& v) {
  if (!v.is_array() || v.size() != 2) throw std::runtime_error("expected [x, y], got " + v.dump());
  return {v[0].get<float>(), v[1].get<float>()};
}

glm::vec4 Colour(const nlohmann::json& v) {
  if (v.is_string()) {
    // A string that does not parse falls through to the throw at the end.
    if (auto c = Label::ParseColour(v.get<std::string>())) return *c;
  } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Numbers are taken unclamped, and a missing alpha means opaque: [1, 0.5, 0] gives (1, 0.5, 0,
    // 1).
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
            v.size() == 4 ? v[3].get<float>() : 1.0f};
  }
  throw std::runtime_error("expected a colour (\"#RRGGBB\" or [r, g, b, a]), got " + v.dump());
}

}  // namespace engine::props
