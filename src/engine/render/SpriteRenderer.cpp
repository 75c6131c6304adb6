/*
 * Naming a sprite resets the rest of the sprite to defaults.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string name) {
  sprite_ = Sprite{};
  sprite_.name = std::move(name);
}

}  // namespace engine
