#pragma once
// Least interface of the auto-merge that the merge board calls, until it lands: whether an
// automatic merge is under way (never, here), and the pause and resume around a player's drag.
#include "core/Singleton.h"

class MergeAutoManager : public Singleton<MergeAutoManager> {
  friend Singleton<MergeAutoManager>;

 public:
  bool Merging() const { return false; }
  void PauseAuto() {}
  void ResumAuto() {}

 private:
  MergeAutoManager() = default;
};
