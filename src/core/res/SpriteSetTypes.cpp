/*
 * Registers both set types for templates; they differ only in the key ReadList is given, and a
 * template without that key leaves the list absent.
 */
#include "core/res/SpriteResComponent.h"
#include "core/res/TextureResComponent.h"
#include "engine/res/ComponentRegistry.h"

void SpriteResComponent::Register() {
  engine::res::ComponentRegistry::Instance()
      .Register<SpriteResComponent>("SpriteResComponent")
      .Props([](SpriteResComponent& c, const nlohmann::json& j) { c.ReadList(j, "sprites"); });
}

void TextureResComponent::Register() {
  engine::res::ComponentRegistry::Instance()
      .Register<TextureResComponent>("TextureResComponent")
      .Props([](TextureResComponent& c, const nlohmann::json& j) { c.ReadList(j, "textures"); });
}
