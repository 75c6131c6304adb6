/*
 * Registers the sprite renderer under its type name with a function that sets its properties from
 * JSON, after a check of the keys against a fixed list.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/JsonProps.h"

namespace engine {

using nlohmann::json;
using props::If;

void RegisterRenderTypes() {
  auto& reg = res::ComponentRegistry::Instance();
  reg.Register<SpriteRenderer>(SpriteRenderer::kTypeName).Props([](SpriteRenderer& r, const json& j) {
    props::CheckKeys(j, {"sprite", "spriteSize", "pixelsPerUnit", "color", "sortingOrder", "flipX", "flipY"});
    If(j, "sprite", [&](const json& v) { r.SetSprite(v.get<std::string>()); });
    // Copied after the name is set, so the copy has the new name; size and scale are changed on it
    // and handed back together.
    Sprite s = r.sprite();
    If(j, "spriteSize", [&](const json& v) { s.size = props::Vec2(v); });
    If(j, "pixelsPerUnit", [&](const json& v) {
      float ppu = v.get<float>();
      // Rejected here because the draw list divides the sprite's size by this value to get world
      // units.
      if (ppu <= 0) throw std::runtime_error("pixelsPerUnit must be above 0");
      s.pixelsPerUnit = ppu;
    });
    r.SetSprite(s);
    If(j, "color", [&](const json& v) { r.SetColor(props::Colour(v)); });
    If(j, "sortingOrder", [&](const json& v) { r.SetSortingOrder(v.get<int>()); });
    If(j, "flipX", [&](const json& v) { r.SetFlipX(v.get<bool>()); });
    If(j, "flipY", [&](const json& v) { r.SetFlipY(v.get<bool>()); });
  });
}

}  // namespace engine
