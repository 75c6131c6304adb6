#pragma once
// Which of the UI's component kinds a component is, answered from its dynamic type once and then
// remembered: the touch lookup and the layout walk ask this of every component of the UI tree on
// every finger move, and a cast per kind per component cost more than the rest of the lookup.
#include <cstdint>

namespace engine {

class Component;

enum ComponentKind : std::uint8_t {
  kKindCanvas = 1 << 0,
  kKindCanvasGroup = 1 << 1,
  kKindMask = 1 << 2,
  kKindGraphic = 1 << 3,
  kKindRectTransform = 1 << 4,
  kKindPointerTarget = 1 << 5,
};

// The ComponentKind bits of the component's type (none for any other type).
std::uint8_t KindsOf(const Component& c);

}  // namespace engine
