#pragma once
// A plane on the board. (Seam: what the buy button calls on a new plane; planes arrive with the
// board.)
class MergeTarget {
 public:
  virtual ~MergeTarget() = default;
  // Starts the plane's appearance.
  virtual void OnShow() {}
};
