/*
 * Combines the groups on an object and all its ancestors: alphas multiply, while a single group
 * that says no is enough to turn interaction or raycasts off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Object.h"

namespace engine {

float CanvasGroup::AlphaAt(const Object& o) {
  // Two nested groups at 0.5 give 0.25; no group at all gives 1.
  float a = 1.0f;
  for (const Object* p = &o; p; p = p->parent())
    for (auto* g : p->GetComponents<CanvasGroup>()) a *= g->alpha_;
  return a;
}

bool CanvasGroup::InteractableAt(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    for (auto* g : p->GetComponents<CanvasGroup>())
      if (!g->interactable_) return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsAt(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    for (auto* g : p->GetComponents<CanvasGroup>())
      if (!g->blocksRaycasts_) return false;
  return true;
}

}  // namespace engine
