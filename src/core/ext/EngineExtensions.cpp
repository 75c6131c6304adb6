/*
 * Implements the tag test and the transform and body resets; they act directly on the object
 * passed in and keep no state.
 */
#include "core/ext/EngineExtensions.h"

#include "engine/physics/Body2D.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

bool EngineExtensions::CompareTagsWithOr(const engine::Object* obj, const std::vector<std::string>& tags) {
  // With an object but an empty tag list the loop never runs, and the result is also false.
  if (!obj) return false;
  for (const auto& tag : tags)
    if (obj->tag == tag) return true;
  return false;
}

void EngineExtensions::SetTransformOrigin(engine::Transform& t, glm::vec3 localPosition) {
  t.localPosition = localPosition;
  // glm's quaternion constructor takes w first, so this is the identity rotation.
  t.localRotation = glm::quat(1, 0, 0, 0);
  t.localScale = glm::vec3(1.0f);
}

void EngineExtensions::SetUIStretch(engine::Transform& t) {
  auto* rect = t.object().GetComponent<engine::RectTransform>();
  if (!rect) return;
  rect->SetOffsetMax({0, 0});
  rect->SetOffsetMin({0, 0});
}

void EngineExtensions::SetKinematicWithVelocityZero(engine::Body2D& body, bool isKinematic) {
  body.SetKinematicWithVelocityZero(isKinematic);
}
