#pragma once
// Auto-merge. (Seam: the battle and a player's drag pause and resume it; it never merges yet;
// merging arrives with the feature.)
#include "core/Singleton.h"

class MergeAutoManager : public Singleton<MergeAutoManager> {
 public:
  bool Merging() const { return false; }
  void PauseAuto() {}
  void ResumAuto() {}

 private:
  friend Singleton<MergeAutoManager>;
  MergeAutoManager() = default;
};
