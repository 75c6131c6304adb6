/*
 * Registers the two world renderers under their type names, each with a function that applies a
 * JSON object's properties to a component. It also holds the SpriteRenderer methods that its
 * header only declares. Properties are applied in a fixed order, whatever their order in the JSON,
 * and a bad value throws out of the function with the earlier ones already applied.
 */
#include "engine/sprite/SpriteTypes.h"

#include <stdexcept>

#include "engine/res/ComponentRegistry.h"
#include "engine/sprite/LineRenderer.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/JsonProps.h"

namespace engine {

using nlohmann::json;
using props::If;

void SpriteRenderer::SetSprite(std::string name) {
  // Starts from a fresh Sprite, so the size and pixels per unit of the previous one are dropped
  // too.
  sprite_ = Sprite{};
  sprite_.name = std::move(name);
}

float SpriteRenderer::MaterialFloat(const std::string& property) const {
  // Uses find because operator[] would add an entry, which a const method cannot do.
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void RegisterSpriteTypes() {
  auto& reg = res::ComponentRegistry::Instance();
  reg.Register<SpriteRenderer>(SpriteRenderer::kTypeName).Props([](SpriteRenderer& r, const json& j) {
    props::CheckKeys(
        j, {"sprite", "spriteSize", "pixelsPerUnit", "color", "sortingOrder", "flipX", "flipY", "material"});
    // Must come before the size and scale below: setting by name resets both, which would undo
    // them.
    If(j, "sprite", [&](const json& v) { r.SetSprite(v.get<std::string>()); });
    Sprite s = r.sprite();
    If(j, "spriteSize", [&](const json& v) { s.size = props::Vec2(v); });
    If(j, "pixelsPerUnit", [&](const json& v) {
      float ppu = v.get<float>();
      if (ppu <= 0) throw std::runtime_error("pixelsPerUnit must be above 0");
      s.pixelsPerUnit = ppu;
    });
    r.SetSprite(s);
    If(j, "color", [&](const json& v) { r.SetColor(props::Colour(v)); });
    If(j, "sortingOrder", [&](const json& v) { r.SetSortingOrder(v.get<int>()); });
    If(j, "flipX", [&](const json& v) { r.SetFlipX(v.get<bool>()); });
    If(j, "flipY", [&](const json& v) { r.SetFlipY(v.get<bool>()); });
    If(j, "material", [&](const json& v) { r.SetMaterial(v.get<std::string>()); });
  });
  reg.Register<LineRenderer>(LineRenderer::kTypeName).Props([](LineRenderer& l, const json& j) {
    props::CheckKeys(j, {"positions", "startColor", "endColor"});
    If(j, "positions", [&](const json& v) {
      // The count is set first because SetPosition ignores an index beyond it.
      l.SetPositionCount(static_cast<int>(v.size()));
      for (std::size_t i = 0; i < v.size(); ++i) {
        const json& p = v[i];
        if (!p.is_array() || p.size() < 2 || p.size() > 3)
          throw std::runtime_error("a point is [x, y] or [x, y, z]");
        // A two-number point lies at z 0: [1, 2] becomes (1, 2, 0).
        l.SetPosition(static_cast<int>(i),
                      {p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0.0f});
      }
    });
    If(j, "startColor", [&](const json& v) { l.SetStartColor(props::Colour(v)); });
    If(j, "endColor", [&](const json& v) { l.SetEndColor(props::Colour(v)); });
  });
}

}  // namespace engine
