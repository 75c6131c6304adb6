#pragma once
// The cube colours by strength. (Seam: start-up sets up the thresholds; they arrive with the cube
// battle.)
class CubeColor {
 public:
  static void SetCubeColorChangeVale() {}
};
