/*
 * Lays a sprite between two points each LateUpdate: centred on their midpoint, stretched to their
 * distance and turned along the line.
 */
#include "battle/common/LineSprite.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"

void LineSprite::Awake() {
  _spriteRenderer = object().GetComponent<engine::SpriteRenderer>();
}

void LineSprite::SetPosition(int index, glm::vec3 pos) {
  if (index < 0 || index > 1) {
    engine::log::Error("LineSprite on " + object().Path() + ": no point " + std::to_string(index));
    return;
  }
  Positions[static_cast<std::size_t>(index)] = pos;
}

void LineSprite::LateUpdate() {
  glm::vec2 d = glm::vec2(Positions[1] - Positions[0]);
  float length = glm::length(d);
  auto& t = transform();
  t.SetPosition((Positions[0] + Positions[1]) / 2.0f);
  if (_spriteRenderer && _spriteRenderer->hasSprite()) {
    glm::vec3 parentScale = t.parent() ? t.parent()->transform().localScale : glm::vec3(1.0f);
    float w = _spriteRenderer->sprite().size.x;
    // Dividing by the direct parent's scale cancels it; a zero scale counts as 1 to avoid dividing
    // by zero.
    float sx = parentScale.x != 0 ? parentScale.x : 1.0f, sy = parentScale.y != 0 ? parentScale.y : 1.0f;
    // A length of 3 and a width of 150 give 2 under an unscaled parent.
    t.localScale = {w > 0 ? length / w * 100 / sx : 0.0f, 1 / sy, 1};
  }
  t.SetEulerAngles({0, 0, glm::degrees(std::atan2(d.y, d.x))});
}
