/*
 * Sets the rotation afresh from total game time, so uneven frames add no drift and other local
 * rotation is overwritten.
 */
#include "screens/idle/MainViewPlaneRotate.h"

#include <glm/gtc/constants.hpp>

#include "engine/Runtime.h"
#include "engine/scene/Object.h"

void MainViewPlaneRotate::Update() {
  if (!_IsTurn) return;
  float angle = static_cast<float>(engine::Runtime::Current().time().time()) * m_speed;
  float degrees = glm::degrees(angle);
  object().transform().localRotation =
      engine::Transform::FromEuler({m_x ? degrees : 0.0f, m_y ? degrees : 0.0f, m_z ? degrees : 0.0f});
}
