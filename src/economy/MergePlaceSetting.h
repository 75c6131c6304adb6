#pragma once
// Where the board's slots stand: the most slots, the first slot's position, the row and column steps.
struct MergePlaceSetting {
  int maxCount = 0;
  float initX = 0;
  float inttY = 0;
  float rowOffest = 0;
  float columnOffset = 0;
};
