#pragma once
// What the scene draws in one frame, back to front, worked out from the object tree alone (no
// drawing library), so the order and the clipping can be reasoned about and tested on their own.
//
// The world's sprites and particles and the UI's graphics share one order: the sorting order
// (a UI graphic takes its canvas's), then depth (the farther, larger world z, first; a UI graphic
// counts at its root canvas's depth), then the tree (earlier first, so children cover parents).
// Masks clip UI graphics below them; a mask-inverted graphic is clipped to the outside of its
// nearest mask. Inactive objects, disabled components, invisible graphics (alpha 0, empty
// graphics, hole graphics, a mask's hidden graphic), sprite renderers without a sprite, stopped
// particles, lines of fewer than two points and anything behind the camera draw nothing. Lines draw
// at sorting order 0.
#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/render/Region.h"
#include "engine/ui/View.h"

namespace engine {
class Component;
class Scene;
}  // namespace engine

namespace engine::render {

struct DrawItem {
  enum class Kind { Image, RawImage, Label, Sprite, Particles, Line };
  Kind kind = Kind::Image;
  const Component* source =
      nullptr;  // the Image, RawImage, Label, SpriteRenderer, ParticleSystem or LineRenderer
  // The drawn rectangle's corners in renderer pixels (origin top left): lower left, upper left,
  // upper right, lower right of the rectangle as the object sees it.
  std::array<glm::vec2, 4> corners;
  // A line's points in renderer pixels.
  std::vector<glm::vec2> points;
  // Renderer pixels per unit of the object's own space (font sizes scale with it).
  float unitPixels = 1;
  glm::vec4 colour{1.0f};  // the tint, its alpha times every canvas group's
  bool grey = false;       // the "grey" material
  // Whether a placeholder may name its picture: not on an image whose own label says what it is.
  bool caption = true;
  int order = 0;
  float depth = 0;
  int sequence = 0;
  std::optional<Region> clip;  // none: the whole screen
};

// The view's screen is the renderer's output: pixels are the view's, counted from the top.
std::vector<DrawItem> CollectDrawItems(Scene& scene, const View& view);

}  // namespace engine::render
