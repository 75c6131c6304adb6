#pragma once
// The idle merge hint. (Seam: start-up, taps and battles drive its count-down; the hint arrives with
// the feature.)
#include "core/base/Singleton.h"

class WaitGuideManager : public Singleton<WaitGuideManager> {
 public:
  void Init() {}
  void Reset() {}
  void PauseTimer() {}
  void ResumeTimer() {}

 private:
  friend Singleton<WaitGuideManager>;
  WaitGuideManager() = default;
};
