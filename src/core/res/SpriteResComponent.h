#pragma once
// The sprites of a sprite set, under the template key "sprites".
#include "core/res/SpriteSet.h"

class SpriteResComponent : public SpriteSet {
 public:
  SpriteResComponent() : SpriteSet("Sprite key is null:") {}
  // Registers the type "SpriteResComponent" for templates.
  static void Register();

  const std::optional<std::vector<engine::Sprite>>& sprites() const { return list_; }
  // Throws "Sprite key is null:<name>" for a name not in the set.
  const engine::Sprite& GetSprite(const std::string& name) { return Find(name); }
};
