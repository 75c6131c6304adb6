#pragma once
// The tutorial's touch mask: the engine's hole graphic stretched over the whole screen, so its holes
// (rectangles and circles in fractions of the screen, a circle's radius in fractions of the
// screen's height) are where touches go through to what lies beneath; every other touch is taken.
// What it draws are the holes themselves, so as a mask's graphic, with the darkening around it
// inverted, it highlights them. It also gives the front end the holes' triangles.
#include <glm/glm.hpp>

#include "core/widgets/UIMesh.h"
#include "engine/ui/HoleGraphic.h"
#include "engine/ui/Rect.h"

class MutiRect : public engine::HoleGraphic {
 public:
  static constexpr int kCircleSegments = 36;
  std::string TypeName() const override { return "MutiRect"; }

  // The holes' triangles over the graphic's rectangle: rectangles first, then each circle as a fan
  // of 36 rim points; vertex numbers run on across the shapes.
  void PopulateMesh(UIMesh& mesh);

  // A world rectangle, as the main camera sees it, in fractions of the screen.
  static engine::Rect WorldSpaceRectToMaskRelateveSpace(engine::Rect worldRect);
};
