#pragma once
// Auto-merge. (Seam: the battle and a player's drag pause and resume it; it never merges yet;
// merging arrives with the feature.)
#include "core/base/Singleton.h"
#include "data/GameGlobalData.h"

class MergeAutoManager : public Singleton<MergeAutoManager> {
 public:
  bool Merging() const { return false; }
  void PauseAuto() {}
  void ResumAuto() {}
  // What the main screen reads and drives: the entry shows past plane level openLv; runs ever
  // started; continuing a saved run; the automatic merging switch.
  static constexpr int openLv = 8;
  int autoMergeTimes = 0;
  bool IsShowBtn() const { return openLv < GameGlobalData::planeID; }
  void Resume() {}
  void SetAuto(bool on) { _isAuto = on; }
  bool isAuto() const { return _isAuto; }

 private:
  friend Singleton<MergeAutoManager>;
  MergeAutoManager() = default;
  bool _isAuto = false;
};
