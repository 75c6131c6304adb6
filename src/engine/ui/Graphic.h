#pragma once
// Base of everything the UI draws: colour, the material (empty for the default look, "grey" and the
// like for the front end's effects), whether it takes touches, and its place among masks.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  glm::vec4 color() const { return color_; }
  void SetColor(glm::vec4 c) { color_ = c; }
  float alpha() const { return color_.w; }
  void SetAlpha(float a) { color_.w = a; }
  const std::string& material() const { return material_; }
  void SetMaterial(std::string name) { material_ = std::move(name); }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // Inside a mask, drawn and touched only where the mask's shape is not.
  bool maskInverted() const { return maskInverted_; }
  void SetMaskInverted(bool on) { maskInverted_ = on; }

  RectTransform& rectTransform();
  // The nearest canvas at or above this object; none when the graphic is not in a UI tree.
  Canvas* canvas() const;
  // The colour's alpha times the alpha of every canvas group at or above this object.
  float EffectiveAlpha() const;

  // Whether a touch at this point of the local rectangle is taken (after the rectangle test).
  virtual bool IsRaycastLocationValid(glm::vec2 local) const { return true; }
  // Whether the graphic draws at this local point; a mask on the same object clips to this shape.
  virtual bool DrawsAt(glm::vec2 local) const;

  void Awake() override;

 private:
  glm::vec4 color_{1.0f};
  std::string material_;
  bool raycastTarget_ = true;
  bool maskInverted_ = false;
};

}  // namespace engine
