#pragma once
// Where the slots stand: three rows centred on x = 0, the first at `inttY`, `columnOffset` apart;
// slots of a row `rowOffest` apart. Start-up derives the vertical values from half the screen height.
struct MergePlaceSetting {
  int maxCount = 12;
  float columnOffset = 0;   // vertical distance between rows
  float rowOffest = 2.66f;  // horizontal distance between slots of a row
  float initX = -4.08f;
  float inttY = 0;  // height of the first row

  // The setting for half a screen height of H world units: (H x constant) / 9.6 in single precision.
  static MergePlaceSetting ForScreenHeightHalf(float H);
};

inline MergePlaceSetting MergePlaceSetting::ForScreenHeightHalf(float H) {
  MergePlaceSetting s;
  s.inttY = H * -1.64f / 9.6f;
  s.columnOffset = H * 2.05f / 9.6f;
  return s;
}
