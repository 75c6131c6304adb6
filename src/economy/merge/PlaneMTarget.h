#pragma once
// The game's plane: earns at its own interval, bounces in when it comes onto the board (a new
// highest plane raises the unlocked level at once and opens the new-plane popup), and is dragged to
// another slot, onto a plane (merge or swap), onto the sale area or onto the battle-plane area.
// The picture is greyed under a drag copy that would merge or swap with it, and half transparent
// while it is being dragged.
#include <glm/glm.hpp>

#include "economy/merge/MergeTarget.h"
#include "engine/sprite/SpriteRenderer.h"

class PlaneMTarget : public MergeTarget {
 public:
  static constexpr const char* kTypeName = "PlaneMTarget";
  std::string TypeName() const override { return kTypeName; }

  static constexpr float kScale = 0.46f;
  static constexpr glm::vec3 kOnPlace{0.0f, 0.3f, 0.0f};
  static constexpr float kReach = 1.5f;  // a drop this near a slot lands on it
  static constexpr glm::vec4 kGrey{0.82f, 0.82f, 0.82f, 1.0f};
  static constexpr glm::vec4 kDragged{1.0f, 1.0f, 1.0f, 0.5f};
  static constexpr float kMergeTime = 0.26f;

  static constexpr int kMergeSortingOrder = 77;
  static constexpr const char* kSpriteSet = "Sprite/sprites_plane";

  // Parts of the plane template: its picture, and the picture copied for dragging.
  engine::SpriteRenderer* sprPlane = nullptr;

  glm::vec4 color() const { return sprPlane ? sprPlane->color() : glm::vec4(1.0f); }
  float curTime() const { return _curTime; }

  void OnAwake() override;
  void SetSprite() override;

  void OnClear() override;
  void OnShow() override;
  void DomoveX(glm::vec3 pos, glm::vec3 offset, glm::vec3 offset2) override;
  void OnUnset() override;
  void OnEarning(float time) override;
  void OnSale() override;
  void OnDestroyDragObj() override;
  void OnMouseDownEvent() override;
  void OnMouseDragEvent() override;
  void OnMouseUpEvent() override;
  void UpatePlace(MergePlace& place, bool isAnim, bool activeLevel) override;
  // Greys the plane (only from its full colour) or makes it white again.
  void SetRaycast(bool grey);

 private:
  void ForgetGreyed();
  // Raises the unlocked level to this plane: battle plane, saved level, main screen, added slots.
  void UnlockAsHighest();
  glm::vec2 DragCopyPoint() const;
  void SetColor(glm::vec4 c) {
    if (sprPlane) sprPlane->SetColor(c);
  }

  engine::Handle<PlaneMTarget> _raycastTargets;
  float _curTime = 0;
};
