/*
 * Swaps the sprite by name and sizes the rectangle from it.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::string name) {
  sprite_ = Sprite{};
  sprite_.name = std::move(name);
}

void Image::SetNativeSize() {
  if (!hasSprite() || sprite_.pixelsPerUnit <= 0) return;
  // 200 pixels at 50 per unit give 400.
  rectTransform().SetSizeDelta(sprite_.size * (100.0f / sprite_.pixelsPerUnit));
}

}  // namespace engine
