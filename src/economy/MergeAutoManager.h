#pragma once
// Auto-merge. (Seam: the battle pauses and resumes it; merging arrives with the feature.)
#include "core/Singleton.h"

class MergeAutoManager : public Singleton<MergeAutoManager> {
 public:
  void PauseAuto() {}
  void ResumAuto() {}

 private:
  friend Singleton<MergeAutoManager>;
  MergeAutoManager() = default;
};
