#pragma once
// The rectangle of a UI object inside its parent's rectangle, in the units of its canvas.
//
// The anchors (fractions of the parent's rectangle, min and max) span the region the rectangle
// follows; `sizeDelta` is how much larger than that region it is; `pivot` (fractions of its own
// rectangle) is the point that sits `anchoredPosition` away from the anchors' reference point and
// about which it scales and rotates. With equal anchors the rectangle keeps a fixed size; with
// anchors 0 and 1 it stretches with the parent, and the offsets are the distances of its edges from
// the anchors' edges.
//
// The object's transform stays the truth for its position: `anchoredPosition` is read from the local
// position, so tweens and code that move the transform move the rectangle. When the parent's
// rectangle changes size (a window resize) the local position moves so that the anchored position is
// kept; this happens when the layout is synchronised (SyncTree, or any world-space query).
#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Rect.h"
#include "engine/ui/View.h"

namespace engine {

class RectTransform : public Component {
 public:
  static constexpr const char* kTypeName = "RectTransform";
  std::string TypeName() const override { return kTypeName; }

  // The object's rectangle, added when it has none yet.
  static RectTransform& Of(Object& o);

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition() const;
  glm::vec2 offsetMin() const;  // lower-left edge from the lower-left anchor
  glm::vec2 offsetMax() const;  // upper-right edge from the upper-right anchor

  // Changing anchors or pivot keeps the anchored position and the size delta.
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v) { sizeDelta_ = v; }
  void SetAnchoredPosition(glm::vec2 v);
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);
  // Anchors 0 to 1 and both offsets 0: the rectangle covers its parent's.
  void Stretch();
  // Width (axis 0) or height (axis 1) with the current anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // In the object's local space (the pivot at the origin).
  Rect rect() const;
  glm::vec2 size() const { return rect().size(); }
  // The parent's rectangle in the parent's local space; empty when the parent has none.
  Rect parentRect() const;
  // Lower left, upper left, upper right, lower right, in world space.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  glm::vec3 WorldCenter() const;
  // Where the screen pixel falls on this rectangle's plane, in local space; none when the plane is
  // seen edge on.
  std::optional<glm::vec2> ScreenToLocalPoint(glm::vec2 screen) const;
  // The same through a given view, for callers that synchronised the tree already.
  std::optional<glm::vec2> ProjectScreenPoint(const View& view, glm::vec2 screen) const;
  bool ContainsScreenPoint(glm::vec2 screen) const;

  // Brings the local position up to date with the parent's rectangle.
  void Sync() const;
  // Synchronises every rectangle (and root canvas) of the tree, parents first.
  static void SyncTree(Object& root);
  // Synchronises the chain from the top of the tree down to this rectangle.
  void SyncChain() const;

 private:
  glm::vec2 ReferencePoint() const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  // What the local position was last measured against.
  mutable bool synced_ = false;
  mutable Handle<Object> syncedParent_;
  mutable glm::vec2 syncedReference_{0.0f};
};

}  // namespace engine
