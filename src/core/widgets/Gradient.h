#pragma once
// A vertical colour gradient over a UI graphic's mesh: the lowest vertices take the bottom colour,
// the highest the top colour, the others in between by their height.
#include <glm/glm.hpp>

#include "core/widgets/UIMesh.h"
#include "engine/scene/Component.h"

class Gradient : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "Gradient"; }

  glm::vec4 topColor{1.0f};
  glm::vec4 bottomColor{0.0f, 0.0f, 0.0f, 1.0f};

  // Recolours the mesh while the effect is active; a flat mesh takes the bottom colour.
  void ModifyMesh(UIMesh& mesh) const;
};
