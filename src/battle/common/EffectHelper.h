#pragma once
// The pooled effects. (Seam: no effect is spawned yet, so there is nothing to return.)
class EffectHelper {
 public:
  static void Clean() {}
};
