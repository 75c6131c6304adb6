#pragma once
// A sprite in the world, drawn at its object's transform: the sprite's pixel size over its pixels
// per unit, about its pivot, times the transform's scale and rotation (so a line is a sprite
// stretched along x and turned). World sprites and UI canvases draw in one order: a higher sorting
// order on top, at equal order the farther one (larger world z) first. Without a sprite it draws
// nothing, which is what an invisible blocker with a collider wants. Its material is named (empty
// for the default look); a shader's float properties ("_MinX"...) are kept for the front end.
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>

#include "engine/res/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer : public Behaviour {
 public:
  static constexpr const char* kTypeName = "SpriteRenderer";
  std::string TypeName() const override { return kTypeName; }

  const Sprite& sprite() const { return sprite_; }
  bool hasSprite() const { return !sprite_.name.empty(); }
  void SetSprite(Sprite s) { sprite_ = std::move(s); }
  // The sprite of that name at its default size; an empty name clears the sprite.
  void SetSprite(std::string name);
  // Another picture at the same size and pivot, its name written in place: no allocation once the
  // name has room (see ReserveSpriteName), so a pooled sprite can switch looks every frame.
  void RenameSprite(std::string_view name) { sprite_.name.assign(name); }
  void ReserveSpriteName(std::size_t length) { sprite_.name.reserve(length); }

  glm::vec4 color() const { return color_; }
  void SetColor(glm::vec4 c) { color_ = c; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool on) { flipX_ = on; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool on) { flipY_ = on; }
  const std::string& material() const { return material_; }
  void SetMaterial(std::string name) { material_ = std::move(name); }

  void SetMaterialFloat(const std::string& property, float value) { floats_[property] = value; }
  // 0 for a property never set.
  float MaterialFloat(const std::string& property) const;

 private:
  Sprite sprite_;
  glm::vec4 color_{1.0f};
  int sortingOrder_ = 0;
  bool flipX_ = false;
  bool flipY_ = false;
  std::string material_;
  std::map<std::string, float> floats_;
};

}  // namespace engine
