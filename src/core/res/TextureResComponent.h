#pragma once
// The textures of a texture set, under the template key "textures"; a texture is a sprite by name.
#include "core/res/SpriteSet.h"

class TextureResComponent : public SpriteSet {
 public:
  TextureResComponent() : SpriteSet("Texture key is null:") {}
  // Registers the type "TextureResComponent" for templates.
  static void Register();

  const std::optional<std::vector<engine::Sprite>>& textures() const { return list_; }
  // Throws "Texture key is null:<name>" for a name not in the set.
  const engine::Sprite& GetTexture(const std::string& name) { return Find(name); }
};
