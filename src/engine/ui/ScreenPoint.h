#pragma once
// Where an object is on the screen, in pixels: the centre of a UI rectangle (through its canvas and
// the main camera), the centre of a world pointer target, or a world object's position. None for an
// object that is inactive, or whose centre is off the screen.
#include <glm/glm.hpp>
#include <optional>

namespace engine {

class Object;

std::optional<glm::vec2> ScreenCenterOf(Object& o);

}  // namespace engine
