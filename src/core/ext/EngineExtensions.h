#pragma once
// Small helpers over engine objects: callbacks that may be absent, tag tests and transform resets.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class Body2D;
class Object;
class Transform;
}  // namespace engine

class EngineExtensions {
 public:
  // Calls the callback when there is one; returns whether it did.
  template <class... A>
  static bool InvokeGracefully(const std::function<void(A...)>& fn, std::type_identity_t<A>... args) {
    if (!fn) return false;
    fn(args...);
    return true;
  }

  // False for no object; else whether it carries one of the tags, tried in order.
  static bool CompareTagsWithOr(const engine::Object* obj, const std::vector<std::string>& tags);

  // Local position zero (or `localPosition`), rotation none, scale one.
  static void SetTransformOrigin(engine::Transform& t, glm::vec3 localPosition = glm::vec3(0.0f));
  // Both offsets of a UI rectangle zero, so that with stretching anchors it fills its parent; a
  // transform that is no UI rectangle is left alone.
  static void SetUIStretch(engine::Transform& t);
  // The body's kinematic flag as given, and its velocity zero.
  static void SetKinematicWithVelocityZero(engine::Body2D& body, bool isKinematic);
};
