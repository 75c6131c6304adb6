#pragma once
// Fades, locks or lets touches through a whole subtree of the UI at once.
#include "engine/scene/Component.h"

namespace engine {

class Object;

class CanvasGroup : public Component {
 public:
  static constexpr const char* kTypeName = "CanvasGroup";
  std::string TypeName() const override { return kTypeName; }

  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  // Buttons and other controls below stop reacting when false.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Graphics below take no touches when false (the touch goes to what lies beneath).
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

  // The combined state of every group at or above an object.
  static float AlphaAt(const Object& o);
  static bool InteractableAt(const Object& o);
  static bool BlocksRaycastsAt(const Object& o);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
