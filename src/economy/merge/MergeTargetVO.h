#pragma once
// The saved form of what stands on the board: a plane by its slot index and id, and a gift box,
// which also names the plane inside it.
struct MergeTargetVO {
  int placeIndex = 0;
  int id = 0;
};

struct MergeGiftVO : MergeTargetVO {
  int targetID = 0;
};
