#pragma once
// A sprite in the world, drawn at its object's transform: the sprite's pixel size over its pixels
// per unit, about its pivot, times the transform's scale and rotation (so a line is a sprite
// stretched along x and turned). World sprites and UI canvases draw in one order: a higher sorting
// order on top, at equal order the farther one (larger world z) first. Without a sprite it draws
// nothing, which is what an invisible blocker with a collider wants.
#include <glm/glm.hpp>
#include <string>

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

  glm::vec4 color() const { return color_; }
  void SetColor(glm::vec4 c) { color_ = c; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool on) { flipX_ = on; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool on) { flipY_ = on; }

 private:
  Sprite sprite_;
  glm::vec4 color_{1.0f};
  int sortingOrder_ = 0;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
