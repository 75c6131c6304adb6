#pragma once
// The row of active pickups: each shown child glides to the slot of its place among the shown ones,
// so the icons close ranks when one leaves (hidden children, resting icons, take no slot).
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class UIItemIcon : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "UIItemIcon"; }

  glm::vec2 GridSize{0.0f};
  float ApproachSpeed = 4;

  glm::vec2 GetAnchoredPos(int index) const {
    return static_cast<float>(index) * GridSize + glm::vec2(0, 550);
  }
  // Last in the row, shown, placed in its slot at once.
  void AppendChild(engine::Object& tran);

  void Update() override;
};
