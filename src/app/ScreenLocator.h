#pragma once
// Where an object stands on the screen, in pixels (origin bottom left), for taps by path.
#include <glm/glm.hpp>
#include <optional>

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace app {

std::optional<glm::vec2> ScreenCentre(engine::Runtime& rt, engine::Object& o);

}  // namespace app
