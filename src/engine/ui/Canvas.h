#pragma once
// A UI root. A canvas with no canvas above it (a root canvas) covers the main camera's view: it is
// laid out in canvas units from the reference resolution of 1080 x 1920 (portrait) and scaled so
// that the whole reference area always fits the screen ("expand"): on screens taller than 9:16 the
// canvas is 1080 units wide and taller than 1920, on wider screens it is 1920 units high and wider
// than 1080. On a 9:16 phone one canvas unit is 0.01 world units. Canvases inside it are the
// numbered UI layers: with `overrideSorting` they draw and take touches by their own sorting order,
// otherwise they share their parent's.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/View.h"

namespace engine {

class Canvas : public Behaviour {
 public:
  static constexpr const char* kTypeName = "Canvas";
  static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};
  std::string TypeName() const override { return kTypeName; }

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  // Distance of a root canvas in front of the camera along z.
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }

  bool isRootCanvas() const;
  Canvas& rootCanvas();
  // The order this canvas draws and takes touches with.
  int effectiveSortingOrder() const;

  // For a root canvas: its size in canvas units and how many screen pixels one unit covers.
  glm::vec2 RootSize() const;
  float pixelsPerUnit() const;
  // Places a root canvas (kept at the scene root) in front of the main camera at the current screen size; the
  // layout calls it before any geometry of the tree is read.
  void SyncRoot();

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float planeDistance_ = 100.0f;
};

}  // namespace engine
