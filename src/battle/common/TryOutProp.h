#pragma once
// The weapon try-out. (Seam: start-up sets it up; the decision arrives with the battle machinery.)
class TryOutProp {
 public:
  static void Init() {}
};
