#include "engine/ui/ComponentKinds.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerTarget2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::uint8_t Classify(const Component& c) {
  std::uint8_t k = 0;
  if (dynamic_cast<const Canvas*>(&c)) k |= kKindCanvas;
  if (dynamic_cast<const CanvasGroup*>(&c)) k |= kKindCanvasGroup;
  if (dynamic_cast<const Mask*>(&c)) k |= kKindMask;
  if (dynamic_cast<const Graphic*>(&c)) k |= kKindGraphic;
  if (dynamic_cast<const RectTransform*>(&c)) k |= kKindRectTransform;
  if (dynamic_cast<const PointerTarget2D*>(&c)) k |= kKindPointerTarget;
  return k;
}

// An open-addressed table keyed by the type's identity; fixed in size so that a lookup never
// allocates. A program has far fewer component types than slots; should it ever fill, the answer is
// worked out afresh each time.
struct KindTable {
  static constexpr std::size_t kSlots = 512;
  std::array<const std::type_info*, kSlots> types{};
  std::array<std::uint8_t, kSlots> kinds{};
};

}  // namespace

std::uint8_t KindsOf(const Component& c) {
  thread_local KindTable table;
  const std::type_info* type = &typeid(c);
  auto bits = reinterpret_cast<std::uintptr_t>(type);
  std::size_t start = static_cast<std::size_t>((bits >> 3) ^ (bits >> 12)) % KindTable::kSlots;
  for (std::size_t i = 0; i < KindTable::kSlots; ++i) {
    std::size_t slot = (start + i) % KindTable::kSlots;
    if (table.types[slot] == type) return table.kinds[slot];
    if (!table.types[slot]) {
      table.types[slot] = type;
      table.kinds[slot] = Classify(c);
      return table.kinds[slot];
    }
  }
  return Classify(c);
}

}  // namespace engine
